// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

// The files a tool writes besides standard output. Each is written whole through AtomicFile, so
// a failure leaves what was there; before anything is made, every output is checked here.
namespace ToolOutput {

// Why the tool must not write `output`, empty when it may: an output is either absent or a
// regular file that is none of `inputs` (compared as files, so another name or a hard link of
// an input is the input too). A symbolic link, a device, a FIFO, a socket or a folder at the
// path is refused without being opened: replacing it would change what the link points to or
// turn the special file into a regular one. The text reads after the path:
// "out.csv: is the save file being read".
std::string Problem(const std::filesystem::path& output, const std::vector<std::filesystem::path>& inputs);

// Flushes `out`; false when the bytes written to it did not all get through (a full disk, a
// closed pipe). For standard output, the C library's stream is flushed and checked too.
bool Flushed(std::ostream& out);

}  // namespace ToolOutput
