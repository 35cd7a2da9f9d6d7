#include "tags/TagFileStream.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

std::string TagFileStream::toUtf8(const wchar_t* text)
{
    std::string out;
    for (; text && *text; ++text) {
        uint32_t c = uint32_t(*text);
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            c = 0xFFFD;
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3F));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

TagFileStream::TagFileStream(const wchar_t* path_, int mode, int* error)
{
    int flags = -1;
    if (mode == 0)
        flags = O_RDONLY;
    else if (mode == 1)
        flags = O_RDWR;
    else if (mode == 2)
        flags = O_RDWR | O_CREAT | O_TRUNC;
    if (path_ && flags != -1) {
        path = toUtf8(path_);
        int d;
        do {
            d = ::open(path.c_str(), flags | O_CLOEXEC, 0666);
        } while (d < 0 && errno == EINTR);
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
    if (openMode == 0 || total < 0 || offset < 0 || oldLength < 0 || newLength < 0 || offset > total
        || oldLength > total - offset)
        return -1;
    const int64_t end = offset + oldLength;
    if (newLength == oldLength) {
        if (data && newLength > 0 && !tagWriteAt(this, offset, data, newLength))
            return -1;
        return 0;
    }
    if (end < total)
        return rewriteBeside(offset, oldLength, data, newLength);

    // Nothing lies behind the region: only the tag itself changes.
    if (data && newLength > 0 && !tagWriteAt(this, offset, data, newLength)) {
        if (newLength > oldLength)
            setSize(total);
        return -1;
    }
    if (setSize(offset + newLength) != offset + newLength)
        return -1;
    return 0;
}

int TagFileStream::rewriteBeside(int64_t offset, int64_t oldLength, const void* data, int64_t newLength)
{
    if (path.empty())
        return -1;
    struct stat st;
    if (::fstat(int(fd), &st) != 0)
        return -1;
    const int64_t total = int64_t(st.st_size);

    const size_t slash = path.rfind('/');
    const std::string dir = slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    std::string temp = dir + (dir.back() == '/' ? "" : "/") + "." + name + ".tagtmp-XXXXXX";
    std::vector<char> templ(temp.begin(), temp.end());
    templ.push_back('\0');
    const int out = ::mkostemp(templ.data(), O_CLOEXEC);
    if (out < 0)
        return -1;
    temp = templ.data();

    bool ok = ::fchmod(out, st.st_mode & 07777) == 0;
    std::vector<char> buffer(1 << 16);
    auto put = [&](const char* bytes, int64_t count) {
        while (ok && count > 0) {
            const ssize_t n = ::write(out, bytes, size_t(std::min<int64_t>(count, INT_MAX)));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                ok = false;
                break;
            }
            bytes += n;
            count -= n;
        }
    };
    auto copy = [&](int64_t from, int64_t count) {
        while (ok && count > 0) {
            const int want = int(std::min<int64_t>(count, int64_t(buffer.size())));
            const ssize_t n = ::pread(int(fd), buffer.data(), size_t(want), off_t(from));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                ok = false;
                break;
            }
            put(buffer.data(), n);
            from += n;
            count -= n;
        }
    };

    copy(0, offset);
    if (data) {
        put(static_cast<const char*>(data), newLength);
    } else {
        copy(offset, std::min(oldLength, newLength));
        std::vector<char> zeros(buffer.size(), 0);
        for (int64_t left = newLength - std::min(oldLength, newLength); ok && left > 0;) {
            const int64_t n = std::min<int64_t>(left, int64_t(zeros.size()));
            put(zeros.data(), n);
            left -= n;
        }
    }
    copy(offset + oldLength, total - offset - oldLength);
    if (ok)
        ok = ::fsync(out) == 0;
    if (ok)
        ok = ::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::close(out);
        ::unlink(temp.c_str());
        return -1;
    }
    ::close(int(fd));
    fd = out;
    return 0;
}
