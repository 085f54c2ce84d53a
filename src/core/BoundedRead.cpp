// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/BoundedRead.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Whole megabytes, rounded down: 16777216 bytes give "16 MB".
std::string Megabytes(size_t bytes) { return std::to_string(bytes >> 20) + " MB"; }

// Closes the descriptor on every way out, including the throws below.
class Fd {
public:
    explicit Fd(int fd) : m_fd(fd) {}
    ~Fd() {
        if (m_fd >= 0) ::close(m_fd);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

}  // namespace

std::string ReadBoundedFile(const std::string& path, size_t maxBytes) {
    // A special file is refused before it is opened: opening some devices does something.
    struct stat before {};
    if (::stat(path.c_str(), &before) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) throw BoundedReadError("file not found");
        throw BoundedReadError(std::strerror(errno));
    }
    if (!S_ISREG(before.st_mode)) throw BoundedReadError("not a regular file");
    // Non-blocking: opening a FIFO for reading would otherwise wait for a writer.
    Fd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0) {
        if (errno == ENOENT || errno == ENOTDIR) throw BoundedReadError("file not found");
        throw BoundedReadError(std::strerror(errno));
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) throw BoundedReadError(std::strerror(errno));
    if (!S_ISREG(info.st_mode)) throw BoundedReadError("not a regular file");
    if (static_cast<unsigned long long>(info.st_size) > maxBytes)
        throw BoundedReadError("larger than " + Megabytes(maxBytes));
    std::string text;
    text.resize(static_cast<size_t>(info.st_size));
    size_t have = 0;
    // The file may grow while it is read: one byte past the bound is enough to refuse it.
    for (;;) {
        if (have == text.size()) {
            if (text.size() > maxBytes) throw BoundedReadError("larger than " + Megabytes(maxBytes));
            text.resize(std::min(maxBytes + 1, std::max<size_t>(text.size() * 2, 4096)));
        }
        const ssize_t n = ::read(fd.get(), text.data() + have, text.size() - have);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw BoundedReadError(std::strerror(errno));
        }
        if (n == 0) break;
        have += static_cast<size_t>(n);
    }
    if (have > maxBytes) throw BoundedReadError("larger than " + Megabytes(maxBytes));
    text.resize(have);
    return text;
}
