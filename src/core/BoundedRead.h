// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

// Reads a whole file that comes from outside, in bounded time and memory: only a regular file
// (a folder, a FIFO or a device is refused at once, nothing waits for a writer), at most
// `maxBytes` of it. Throws BoundedReadError whose message says why in a few words: "file not
// found", "not a regular file", "larger than 16 MB", or the system's reason.
class BoundedReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string ReadBoundedFile(const std::string& path, size_t maxBytes);
