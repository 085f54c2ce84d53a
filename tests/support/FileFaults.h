// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <grp.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>

#include "FileText.h"
#include "TempDir.h"
#include "core/AtomicFile.h"

// A disk with room for `bytes` more bytes while it lives: every file written whole
// (AtomicFile) gets a short write at the limit and then ENOSPC, as on a full disk.
class TinyDisk {
public:
    explicit TinyDisk(std::size_t bytes) : m_left(bytes) {
        m_previous = AtomicFile::SetWriteCall([this](int fd, const void* data, std::size_t size) -> ssize_t {
            if (m_left == 0) {
                errno = ENOSPC;
                return -1;
            }
            const std::size_t n = size < m_left ? size : m_left;
            const ssize_t written = ::write(fd, data, n);
            if (written > 0) m_left -= static_cast<std::size_t>(written);
            return written;
        });
    }
    ~TinyDisk() { AtomicFile::SetWriteCall(std::move(m_previous)); }
    TinyDisk(const TinyDisk&) = delete;
    TinyDisk& operator=(const TinyDisk&) = delete;

private:
    std::size_t m_left;
    AtomicFile::WriteCall m_previous;
};

// Runs `body` in a child process that has no power to write where file permissions forbid it:
// a test run as root (as CI runs) drops to the nobody user first. Returns what `body` returned,
// "threw: " and the message of an exception it threw, or a line saying how the child ended.
inline std::string RunUnprivileged(const std::function<std::string()>& body) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) throw std::runtime_error("no pipe for the child process");
    const pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error("cannot start a child process");
    if (pid == 0) {
        ::close(pipeEnds[0]);
        std::string out;
        if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)) {
            out = "cannot leave root";
        } else {
            try {
                out = body();
            } catch (const std::exception& e) {
                out = std::string("threw: ") + e.what();
            }
        }
        for (std::size_t done = 0; done < out.size();) {
            const ssize_t n = ::write(pipeEnds[1], out.data() + done, out.size() - done);
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        ::_exit(0);  // no destructors: the parent owns the test's folders
    }
    ::close(pipeEnds[1]);
    std::string out;
    char buffer[4096];
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) out.append(buffer, static_cast<std::size_t>(n));
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "the child process died";
    return out;
}

// The names in a folder, to see that nothing was left behind.
inline std::set<std::string> FolderEntries(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

// What a file writer meets at its path.
enum class FileFault {
    LinkAtPath,      // a symbolic link to a file outside the folder
    FullDisk,        // an earlier file, and room for 4 bytes
    ReadOnlyFolder,  // an earlier file in a folder the user may not write
    FolderAtPath,    // a folder where the file should go
};

inline constexpr const char* EARLIER_FILE_TEXT = "the earlier file\n";
inline constexpr const char* OUTSIDE_FILE_TEXT = "a file outside the folder\n";

struct FaultRun {
    std::string outcome;      // "written", or "threw: " and the message
    std::string fileText;     // what the path holds afterwards, read through any link
    bool pathIsLink = false;
    bool pathIsFolder = false;
    std::string outsideText;  // the link's target afterwards
    bool folderUnchanged = false;  // the same names in the folder as before (no temporary file left)
};

// Sets up `fault` at `file`, runs `write` (which writes `file`), and reports what became of it.
inline FaultRun WriteUnderFault(FileFault fault, const std::filesystem::path& file, const std::function<void()>& write) {
    namespace fs = std::filesystem;
    TempDir outside;
    const fs::path outsideFile = outside.Path() / "system-file";
    std::ofstream(outsideFile, std::ios::binary) << OUTSIDE_FILE_TEXT;
    const fs::path folder = file.parent_path();
    if (fault == FileFault::LinkAtPath)
        fs::create_symlink(outsideFile, file);
    else if (fault == FileFault::FolderAtPath)
        fs::create_directory(file);
    else
        std::ofstream(file, std::ios::binary) << EARLIER_FILE_TEXT;
    const std::set<std::string> before = FolderEntries(folder);

    const auto attempt = [&]() -> std::string {
        write();
        return "written";
    };
    FaultRun run;
    try {
        if (fault == FileFault::ReadOnlyFolder) {
            fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                        fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
            run.outcome = RunUnprivileged(attempt);
            fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                        fs::perms::others_read | fs::perms::others_exec);
        } else if (fault == FileFault::FullDisk) {
            TinyDisk disk(4);
            run.outcome = attempt();
        } else {
            run.outcome = attempt();
        }
    } catch (const std::exception& e) {
        run.outcome = std::string("threw: ") + e.what();
    }
    run.pathIsLink = fs::is_symlink(file);
    run.pathIsFolder = fs::is_directory(file);
    run.fileText = ReadFile(file);
    run.outsideText = ReadFile(outsideFile);
    run.folderUnchanged = FolderEntries(folder) == before;
    return run;
}
