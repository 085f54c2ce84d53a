// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/common/ToolOutput.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <sys/stat.h>

namespace ToolOutput {

std::string Problem(const std::filesystem::path& output, const std::vector<std::filesystem::path>& inputs) {
    struct stat target {};
    // lstat: a link is judged as itself, never by what it points to.
    if (::lstat(output.c_str(), &target) != 0) {
        // Nothing at the path means nothing to replace. A missing parent folder gives ENOENT too,
        // so it passes here.
        if (errno == ENOENT) return "";
        return std::string("cannot be written: ") + std::strerror(errno);
    }
    if (S_ISLNK(target.st_mode)) return "is a symbolic link, not a regular file";
    if (S_ISDIR(target.st_mode)) return "is a folder, not a regular file";
    if (!S_ISREG(target.st_mode)) return "is not a regular file";
    for (const std::filesystem::path& input : inputs) {
        struct stat read {};
        // stat follows links, unlike the lstat above, so an input named through a link is compared
        // as the file it leads to. Device and inode together identify a file; an input that cannot
        // be examined is skipped.
        if (::stat(input.c_str(), &read) == 0 && read.st_dev == target.st_dev && read.st_ino == target.st_ino)
            return "is the file being read";
    }
    return "";
}

bool Flushed(std::ostream& out) {
    out.flush();
    bool written = static_cast<bool>(out);
    // fflush stands first so that it runs even when the stream has already failed; ferror also
    // reports an earlier failed write.
    if (&out == &std::cout) written = std::fflush(stdout) == 0 && !std::ferror(stdout) && written;
    return written;
}

}  // namespace ToolOutput
