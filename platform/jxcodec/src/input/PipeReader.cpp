/*
 * Wraps a non-blocking file descriptor in an AVIOContext that can be read but not sought. open()
 * ties the descriptor and the interrupt hook together in a PipeState, which FFmpeg passes back to
 * readPacket(); that loops over hook, poll and read until it has data, an end or an error.
 * freeReader() closes the descriptor and releases the state, buffer and context.
 */
#include "platform/jxcodec/src/input/PipeReader.h"

#include "platform/jxcodec/src/input/AvHeaders.h"
#include "platform/jxcodec/src/input/Interrupt.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace jx {

namespace {
constexpr int kBufferSize = 32 * 1024;
constexpr int kPollMs = 20;

struct PipeState
{
    int fd;
    AVIOInterruptCB interrupt;
};
} // namespace

AVIOContext* PipeReader::open(const std::string& path, Interrupt& interrupt)
{
    return open(path, interrupt.callback());
}

AVIOContext* PipeReader::open(const std::string& path, AVIOInterruptCB interrupt)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    auto* buffer = static_cast<unsigned char*>(av_malloc(kBufferSize));
    auto* state = new PipeState{fd, interrupt};
    AVIOContext* io =
        buffer ? avio_alloc_context(buffer, kBufferSize, 0, state, &readPacket, nullptr, nullptr) : nullptr;
    if (!io) {
        // The buffer may be null here, which av_free() accepts. The descriptor and state are not
        // yet owned by a context, so they are released by hand.
        av_free(buffer);
        ::close(fd);
        delete state;
        return nullptr;
    }
    io->seekable = 0;
    return io;
}

void PipeReader::freeReader(AVIOContext** reader)
{
    if (!reader || !*reader)
        return;
    auto* state = static_cast<PipeState*>((*reader)->opaque);
    ::close(state->fd);
    delete state;
    av_freep(&(*reader)->buffer);
    avio_context_free(reader);
}

int PipeReader::readPacket(void* opaque, uint8_t* buf, int size)
{
    auto* state = static_cast<PipeState*>(opaque);
    for (;;) {
        // Checked before each poll, so with no data coming the hook is asked again after at most
        // about kPollMs.
        if (state->interrupt.callback && state->interrupt.callback(state->interrupt.opaque))
            return AVERROR_EXIT;
        pollfd p{state->fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, kPollMs);
        if (ready < 0 && errno != EINTR)
            return AVERROR(errno);
        // A timeout or a signal is no error; going round again lets the hook be asked first.
        if (ready <= 0)
            continue;
        const ssize_t n = ::read(state->fd, buf, size_t(size));
        if (n > 0)
            return int(n);
        if (n == 0)
            return AVERROR_EOF; // no writer, or the writer has gone
        // The descriptor stays non-blocking, so a read may find nothing even after poll() reported
        // it ready; that just means another round.
        if (errno != EAGAIN && errno != EINTR)
            return AVERROR(errno);
    }
}

} // namespace jx
