// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a reply of the conversion service. The reader ends in the three texts or in its
// own error, never in an exception, and only for JSON the library itself accepts; every text
// it hands on, once cleaned for a log line, is one line of valid UTF-8 with no control
// character, within its length, and cleaning it again changes nothing. Anything else is a
// finding.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "export/ConversionReply.h"

namespace {

std::size_t CodePoints(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

void CheckCleaned(std::string_view text) {
    for (const std::size_t maxChars : {std::size_t{0}, std::size_t{7}, std::size_t{200}}) {
        const std::string clean = CleanServiceText(text, maxChars);
        for (std::size_t i = 0; i < clean.size(); ++i) {
            const auto byte = static_cast<unsigned char>(clean[i]);
            if (byte < 0x20 || byte == 0x7F) std::abort();
            // C1 controls, CSI among them, are two bytes in UTF-8.
            if (byte == 0xC2 && i + 1 < clean.size() && static_cast<unsigned char>(clean[i + 1]) <= 0x9F) std::abort();
        }
        if (CodePoints(clean) > maxChars + 1) std::abort();  // the bound and the cut mark
        if (CleanServiceText(clean, maxChars + 1) != clean) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    const std::string_view body(reinterpret_cast<const char*>(bytes), size);
    const ConversionReply reply = ConversionReply::Parse(body);
    if (reply.error.empty()) {
        if (!nlohmann::json::accept(body)) std::abort();
    } else if (!reply.id.empty() || !reply.status.empty() || !reply.fileId.empty()) {
        std::abort();  // nothing is half read
    }
    if (CleanServiceText(reply.error, 1000) != reply.error) std::abort();
    CheckCleaned(body);
    CheckCleaned(reply.id);
    CheckCleaned(reply.status);
    CheckCleaned(reply.fileId);
    return 0;
}
