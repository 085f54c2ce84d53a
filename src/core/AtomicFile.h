// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string_view>
#include <sys/types.h>

// A file replaced whole, the way a save is: the bytes go to a new temporary file beside the
// target, are flushed to the disk, and only Commit renames that file over the target. Until
// then, and after any failure, the target is left as it was, and the temporary file never
// outlives its AtomicFile. The rename replaces whatever entry has the target's name, a symbolic
// link included, so nothing is ever written through a link to a file somewhere else.
//
// Failures throw std::system_error carrying the system's error code; what() reads like
// "cannot write the file: No space left on device".
class AtomicFile {
public:
    // Creates the temporary file in the target's folder.
    explicit AtomicFile(std::filesystem::path target);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    void Write(const char* data, std::size_t size);
    void Write(std::string_view text) { Write(text.data(), text.size()); }
    // Flushes the temporary file to the disk and closes it; nothing can be written after.
    void Sync();
    // Syncs (unless done), renames the temporary file over the target and flushes the folder so
    // that the rename itself lasts. The new file is then in place.
    void Commit();

    const std::filesystem::path& Target() const { return m_target; }

    // Replaces `target` with `text` in one go.
    static void ReplaceWith(const std::filesystem::path& target, std::string_view text);

    // Test seam standing in for write(2) in every AtomicFile and in the recovery journal's
    // appends (SystemWrite), so that a test can run out of disk space at the byte of its choice:
    // return -1 with errno set. Returns the previous one; an empty function restores write(2).
    using WriteCall = std::function<ssize_t(int fd, const void* data, std::size_t size)>;
    static WriteCall SetWriteCall(WriteCall call);
    // write(2), or the call the seam holds.
    static ssize_t SystemWrite(int fd, const void* data, std::size_t size);

private:
    std::filesystem::path m_target;
    std::filesystem::path m_temp;
    int m_fd = -1;
    bool m_synced = false;
    bool m_renamed = false;
};
