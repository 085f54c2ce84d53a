// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/AtomicFile.h"

#include <cerrno>
#include <fcntl.h>
#include <random>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Replaces a file in one step, so that a reader finds either the old content or the complete new
// one. The constructor creates a temporary file beside the target, Write appends to it, Sync
// flushes and closes it, and Commit renames it over the target. Without a rename the destructor
// removes the temporary file and the target stays as it was. Writes must come before Sync, which
// gives up the descriptor. They go through one process-wide call that SetWriteCall can swap.
AtomicFile::WriteCall& WriteCallSetting() {
    static AtomicFile::WriteCall call;
    return call;
}

ssize_t WriteSome(int fd, const void* data, std::size_t size) {
    if (WriteCallSetting()) return WriteCallSetting()(fd, data, size);
    return ::write(fd, data, size);
}

[[noreturn]] void ThrowSystemError(int error, const char* what) {
    // Code 0 would read as success, so EIO stands in for it.
    throw std::system_error(error != 0 ? error : EIO, std::generic_category(), what);
}

// Makes a rename durable; a failure here loses nothing that was not already safe.
void SyncFolder(const fs::path& folder) {
    // A bare file name has an empty parent path, which means the current folder.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

AtomicFile::AtomicFile(fs::path target) : m_target(std::move(target)) {
    std::random_device rd;
    // O_EXCL: a name someone else put there (a file, a link) is never opened, only skipped.
    for (int attempt = 0; attempt < 8 && m_fd < 0; ++attempt) {
        // Starts from the target each time, or the suffixes would pile up.
        m_temp = m_target;
        m_temp += ".tmp" + std::to_string(rd() % 1000000);
        m_fd = ::open(m_temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        // Only a taken name is worth another try.
        if (m_fd < 0 && errno != EEXIST) break;
    }
    if (m_fd < 0) ThrowSystemError(errno, "cannot create a file in the folder");
}

AtomicFile::~AtomicFile() {
    if (m_fd >= 0) ::close(m_fd);
    if (!m_renamed) {
        std::error_code ec;
        // The error_code overload keeps the destructor from throwing.
        fs::remove(m_temp, ec);
    }
}

void AtomicFile::Write(const char* data, std::size_t size) {
    if (m_fd < 0) ThrowSystemError(EBADF, "cannot write the file");
    while (size > 0) {
        const ssize_t n = WriteSome(m_fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            ThrowSystemError(errno, "cannot write the file");
        }
        // A full disk shows as a short write first; the next call says why.
        if (n == 0) ThrowSystemError(EIO, "cannot write the file");
        // If 6 of 10 bytes were written, the next round sends the last 4.
        data += n;
        size -= static_cast<std::size_t>(n);
    }
}

void AtomicFile::Sync() {
    if (m_fd < 0) ThrowSystemError(EBADF, "cannot flush the file to disk");
    if (::fsync(m_fd) != 0) ThrowSystemError(errno, "cannot flush the file to disk");
    const int fd = m_fd;
    // Cleared before closing, so the destructor cannot close the same number again.
    m_fd = -1;
    if (::close(fd) != 0) ThrowSystemError(errno, "cannot close the file");
    m_synced = true;
}

void AtomicFile::Commit() {
    // The data must reach the disk before the rename, or a crash could leave the target name on
    // incomplete content.
    if (!m_synced) Sync();
    if (::rename(m_temp.c_str(), m_target.c_str()) != 0) ThrowSystemError(errno, "cannot replace the old file");
    m_renamed = true;
    SyncFolder(m_target.parent_path());
}

void AtomicFile::ReplaceWith(const fs::path& target, std::string_view text) {
    AtomicFile file(target);
    file.Write(text);
    file.Commit();
}

ssize_t AtomicFile::SystemWrite(int fd, const void* data, std::size_t size) { return WriteSome(fd, data, size); }

// Returns the previous call so it can be restored; an empty one brings back the system's write.
AtomicFile::WriteCall AtomicFile::SetWriteCall(WriteCall call) {
    WriteCall previous = std::move(WriteCallSetting());
    WriteCallSetting() = std::move(call);
    return previous;
}
