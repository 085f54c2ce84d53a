// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/ConversionReply.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::json;

// Turns the service's JSON reply into a few plain text fields and makes service text fit for one
// printed line. Parse checks size first, then nesting while the parser runs, then that the top
// value is an object; the first check that fails fills `error` and leaves the other fields empty.
// TooDeep is thrown out of the parser's callback to stop a parse midway, and its own type keeps it
// apart from the library's exceptions. CleanServiceText works separately: it decodes one code
// point at a time, filters it and encodes it again.
struct TooDeep {};

// Unsigned is tested first because the library's is_number_integer() is true for unsigned values
// too, and one above the signed 64-bit range would come out wrong through int64_t.
std::string TextOf(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_unsigned()) return std::to_string(value.get<std::uint64_t>());
    if (value.is_number_integer()) return std::to_string(value.get<std::int64_t>());
    if (value.is_number_float()) {
        const double number = value.get<double>();
        // A whole number written as a float loses its fraction: 12.0 gives "12". The bound lies
        // just below 2^53, so the cast is exact.
        if (std::floor(number) == number && std::abs(number) < 9.0e15)
            return std::to_string(static_cast<std::int64_t>(number));
        char text[32];
        std::snprintf(text, sizeof text, "%.17g", number);
        return text;
    }
    return {};
}

std::string TextAt(const Json& object, const char* key) {
    const auto found = object.find(key);
    return found == object.end() ? std::string() : TextOf(*found);
}

// One code point decoded from `text` at `i` (advanced past it); -1 for a byte that does not
// start a well-formed UTF-8 sequence (overlong forms and surrogates included), which is skipped.
long NextCodePoint(std::string_view text, std::size_t& i) {
    // Plain char may be signed; without the cast, bytes from 0x80 up could compare as negative.
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(i);
    int length = 0;
    long cp = 0;
    if (lead < 0x80) {
        ++i;
        return lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        // Leads 0xC0 and 0xC1 could only start overlong forms, so two-byte sequences need no later
        // check.
        length = 2, cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, cp = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, cp = lead & 0x07;
    } else {
        ++i;
        return -1;
    }
    if (i + length > text.size()) {
        ++i;
        return -1;
    }
    // Each following byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
    for (int k = 1; k < length; ++k) {
        const unsigned char next = byte(i + k);
        if ((next & 0xC0) != 0x80) {
            // Only the lead is skipped, so the byte that broke the sequence is decoded by the next
            // call: C3 41 gives -1, then 'A'.
            ++i;
            return -1;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    const bool overlong = (length == 3 && cp < 0x800) || (length == 4 && cp < 0x10000);
    if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return -1;
    }
    i += length;
    return cp;
}

void AppendUtf8(std::string& out, long cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Must be tested before IsRemoved, which also matches tab to carriage return and would drop them
// instead of leaving a space.
bool BreaksTheLine(long cp) { return cp == '\t' || cp == '\n' || cp == '\v' || cp == '\f' || cp == '\r' || cp == 0x2028 || cp == 0x2029; }

// Controls (C0, DEL, C1) and the marks that reorder or hide the text around them.
bool IsRemoved(long cp) {
    return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == 0x061C || cp == 0x200B || cp == 0x200E ||
           cp == 0x200F || (cp >= 0x202A && cp <= 0x202E) || (cp >= 0x2066 && cp <= 0x2069) || cp == 0xFEFF;
}

}  // namespace

ConversionReply ConversionReply::Parse(std::string_view body) {
    ConversionReply reply;
    if (body.size() > MAX_BYTES) {
        reply.error = "the service's reply is larger than 1 MB";
        return reply;
    }
    Json json;
    try {
        json = Json::parse(body, [](int depth, Json::parse_event_t event, Json&) {
            // `depth` counts the containers around the one that starts.
            const bool opens = event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
            // The outermost container has depth 0, so 64 nested levels pass and the 65th throws as
            // it opens.
            if (opens && depth >= MAX_DEPTH) throw TooDeep{};
            return true;
        });
    } catch (const TooDeep&) {
        reply.error = "the service's reply is not a JSON object (nested deeper than " + std::to_string(MAX_DEPTH) +
                      " levels)";
        return reply;
    } catch (const Json::parse_error& e) {
        // Not e.what(): it quotes the reply's own bytes.
        reply.error = "the service's reply is not a JSON object (not valid JSON at byte " + std::to_string(e.byte) + ")";
        return reply;
    } catch (const std::exception&) {
        // Reached for valid syntax the library cannot store, such as the number 1e999.
        reply.error = "the service's reply is not a JSON object (it cannot be read)";
        return reply;
    }
    if (!json.is_object()) {
        reply.error = "the service's reply is not a JSON object (an array or a single value)";
        return reply;
    }
    reply.id = TextAt(json, "id");
    reply.status = TextAt(json, "status");
    // The order of the tests matters: front() may only be called on an array that is not empty.
    const auto files = json.find("target_files");
    if (files != json.end() && files->is_array() && !files->empty() && files->front().is_object())
        reply.fileId = TextAt(files->front(), "id");
    return reply;
}

std::string CleanServiceText(std::string_view text, std::size_t maxChars) {
    std::string out;
    std::size_t chars = 0;
    for (std::size_t i = 0; i < text.size();) {
        long cp = NextCodePoint(text, i);
        if (cp < 0) continue;
        if (BreaksTheLine(cp))
            cp = ' ';
        else if (IsRemoved(cp))
            continue;
        // Tested after the filtering, so removed characters neither count nor cause a cut: with a
        // limit of 3, "abc" stays whole and "abcd" becomes "abc…".
        if (chars == maxChars) {
            out += "\u2026";
            break;
        }
        AppendUtf8(out, cp);
        ++chars;
    }
    return out;
}
