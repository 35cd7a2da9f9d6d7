/*
 * Reads, writes and resizes a file through one POSIX descriptor, with -1 as the failure result.
 * The constructor opens the descriptor and resolves the path; the plain calls then work at the
 * current position. replaceRegion edits in place when no later bytes have to move, and otherwise
 * hands rewriteFrom a producer for everything from the changed offset on. rewriteFrom fills a
 * temporary file through FdSink, renames it over the path and swaps the descriptor, so the same
 * object goes on with the new file.
 */
#include "tags/TagFileStream.h"

#include "tags/TagItemList.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

TagFileStream::TagFileStream(const wchar_t* path_, int mode, int* error)
{
    int flags = -1;
    if (mode == 0)
        flags = O_RDONLY;
    else if (mode == 1)
        flags = O_RDWR;
    else if (mode == 2)
        flags = O_RDWR | O_CREAT | O_TRUNC;
    // Text conversions all go through the item list; a path that is not
    // valid Unicode opens nothing rather than some other file.
    if (flags != -1 && TagItemList::convertText(path_, TagTextEncoding::Utf8, path)) {
        int d;
        do {
            d = ::open(path.c_str(), flags | O_CLOEXEC, 0666);
        } while (d < 0 && errno == EINTR);
        // Only regular files: a FIFO or device under a music name would block or worse.
        struct stat st;
        if (d >= 0 && (::fstat(d, &st) != 0 || !S_ISREG(st.st_mode))) {
            ::close(d);
            d = -1;
        }
        fd = d;
        openMode = mode;
        // Renaming over a symbolic link would replace the link, not the file.
        if (fd >= 0) {
            if (char* real = ::realpath(path.c_str(), nullptr)) {
                path = real;
                std::free(real);
            }
        }
    }
    if (error)
        *error = fd < 0 ? -1 : 0;
}

TagFileStream::~TagFileStream()
{
    if (fd >= 0)
        ::close(int(fd));
}

int TagFileStream::read(void* buffer, int count)
{
    if (fd < 0 || !buffer || count < 0)
        return -1;
    ssize_t got;
    do {
        got = ::read(int(fd), buffer, size_t(count));
    } while (got < 0 && errno == EINTR);
    return int(got);
}

int TagFileStream::write(const void* buffer, int count)
{
    if (fd < 0 || !buffer || count < 0)
        return -1;
    const char* in = static_cast<const char*>(buffer);
    int done = 0;
    while (done < count) {
        const ssize_t put = ::write(int(fd), in + done, size_t(count - done));
        if (put < 0 && errno == EINTR)
            continue;
        // An error after some bytes went out reports those bytes, so a result below count also
        // means failure; -1 means nothing was written.
        if (put <= 0)
            return done > 0 ? done : -1;
        done += int(put);
    }
    return done;
}

int64_t TagFileStream::size()
{
    if (fd < 0)
        return -1;
    struct stat st;
    if (::fstat(int(fd), &st) != 0)
        return -1;
    return int64_t(st.st_size);
}

int64_t TagFileStream::setSize(int64_t newSize)
{
    if (fd < 0 || newSize < 0)
        return -1;
    if (::ftruncate(int(fd), off_t(newSize)) != 0)
        return -1;
    // This leaves the position at the new end, so callers must seek before they read or write
    // elsewhere.
    return int64_t(::lseek(int(fd), 0, SEEK_END));
}

int64_t TagFileStream::tell()
{
    if (fd < 0)
        return -1;
    return int64_t(::lseek(int(fd), 0, SEEK_CUR));
}

int64_t TagFileStream::seek(int64_t position)
{
    if (fd < 0 || position < 0)
        return -1;
    return int64_t(::lseek(int(fd), off_t(position), SEEK_SET));
}

int TagFileStream::replaceRegion(int64_t offset, int64_t oldLength, const void* data, int64_t newLength)
{
    const int64_t total = size();
    // Comparing with total - offset avoids the overflow that offset + oldLength could cause;
    // offset > total is tested first, so the difference is not negative.
    if (openMode == 0 || total < 0 || offset < 0 || oldLength < 0 || newLength < 0 || offset > total ||
        oldLength > total - offset)
        return -1;
    const int64_t end = offset + oldLength;
    if (newLength == oldLength) {
        if (data && newLength > 0 && !tagWriteAt(this, offset, data, newLength))
            return -1;
        return 0;
    }
    if (end < total) {
        // With total 100, offset 10, oldLength 5 and newLength 8, the new file gets bytes 0 to 9
        // from rewriteFrom, 8 bytes for the region, then the 85 bytes from 15 on: 103 in all.
        return rewriteFrom(offset, [&](TagStreamSink& sink) {
            if (data) {
                if (!sink.put(data, newLength))
                    return false;
            } else {
                // The region keeps its leading bytes and grows with zeros.
                const int64_t same = std::min(oldLength, newLength);
                if (!tagCopyRange(this, offset, offset + same, sink))
                    return false;
                const std::vector<char> zeros(1 << 16, 0);
                for (int64_t left = newLength - same; left > 0;) {
                    const int64_t n = std::min<int64_t>(left, int64_t(zeros.size()));
                    if (!sink.put(zeros.data(), n))
                        return false;
                    left -= n;
                }
            }
            return tagCopyRange(this, end, total, sink);
        });
    }

    // Nothing lies behind the region: only the tag itself changes.
    if (data && newLength > 0 && !tagWriteAt(this, offset, data, newLength)) {
        if (newLength > oldLength)
            setSize(total);
        return -1;
    }
    // ftruncate does two jobs here: it cuts a shorter region and, with null data, fills a longer
    // one with zeros.
    if (setSize(offset + newLength) != offset + newLength)
        return -1;
    return 0;
}

namespace {

// Writes to a descriptor it does not own; rewriteFrom closes it or keeps it. put succeeds only
// when the full count is out.
class FdSink : public TagStreamSink
{
public:
    explicit FdSink(int out_)
        : out(out_)
    {
    }
    bool put(const void* data, int64_t count) override
    {
        const char* bytes = static_cast<const char*>(data);
        while (count > 0) {
            const ssize_t n = ::write(out, bytes, size_t(std::min<int64_t>(count, INT_MAX)));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return false;
            bytes += n;
            count -= n;
        }
        return true;
    }

private:
    int out;
};

} // namespace

int TagFileStream::rewriteFrom(int64_t offset, const TagStreamProducer& produce)
{
    const int64_t total = size();
    if (path.empty() || openMode == 0 || total < 0 || offset < 0 || offset > total)
        return -1;
    struct stat st;
    if (::fstat(int(fd), &st) != 0)
        return -1;
    const size_t slash = path.rfind('/');
    const std::string dir = slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // The temporary sits in the same directory because rename cannot cross file systems. For
    // /music/a.mp3 it is /music/.a.mp3.tagtmp-XXXXXX, whose six X characters mkostemp replaces in
    // templ.
    std::string temp = dir + (dir.back() == '/' ? "" : "/") + "." + name + ".tagtmp-XXXXXX";
    std::vector<char> templ(temp.begin(), temp.end());
    templ.push_back('\0');
    const int out = ::mkostemp(templ.data(), O_CLOEXEC);
    if (out < 0)
        return -1;
    temp = templ.data();
    FdSink sink(out);
    // Order matters: mkostemp creates the file with owner-only access, so the old mode bits are
    // copied first, and fsync comes before rename so that the name does not point at unwritten
    // data. The chain stops at the first failure.
    const bool ok = ::fchmod(out, st.st_mode & 07777) == 0 && tagCopyRange(this, 0, offset, sink) && produce(sink) &&
        ::fsync(out) == 0 && ::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::close(out);
        ::unlink(temp.c_str());
        return -1;
    }
    ::close(int(fd));
    // Swapped only now, since tagCopyRange reads the old file through this object while the new
    // one is being filled.
    fd = out;
    return 0;
}
