// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// What the conversion client reads from one reply of the service. A reply is a JSON object of
// at most MAX_BYTES, nested at most MAX_DEPTH deep; its "id", its "status" and the "id" of the
// first element of its "target_files" are read as text (ids may come as whole numbers), and a
// key that is missing or of another kind reads as the empty text. Knows nothing of the network.
struct ConversionReply {
    static constexpr std::size_t MAX_BYTES = 1024 * 1024;
    static constexpr int MAX_DEPTH = 64;

    std::string error;  // empty when the reply could be read; otherwise why not, in a few words
    std::string id;
    std::string status;
    std::string fileId;

    // Never throws: every fault of the reply ends up in `error`.
    static ConversionReply Parse(std::string_view body);
};

// Text from the service (a status, an id, a reason phrase, an error message) made fit to be
// logged or printed on a terminal as part of one line: control characters (escape sequences
// with them), marks that reorder or hide text, and bytes that are not UTF-8 are removed, line
// breaks and tabs become spaces, and a text longer than `maxChars` characters is cut there,
// with "…" marking the cut.
std::string CleanServiceText(std::string_view text, std::size_t maxChars = 200);
