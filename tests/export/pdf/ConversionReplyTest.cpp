// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "export/ConversionReply.h"

namespace {

// Checks with two tables how a reply from the conversion service becomes plain text fields, and
// how text from that service is cut down to what a terminal can show on one line. The first test
// parses a body and compares the error, id, status and file id it yields; the second passes text
// and a character bound to CleanServiceText. Rows are independent of one another, and the rule of
// a row labels its failure.
TEST(ConversionReply, ReadsTheThreeKeysAsTextAndRefusesAnythingButAnObject) {
    struct Case { const char* rule; std::string body; std::string error, id, status, fileId; };
    // An empty error means the body parsed; rows with an error expect the three texts to stay
    // empty. Byte positions count from 1: the cut off body has 10 bytes, so its error is at byte
    // 11, and an empty body fails at byte 1. The depth rows sit on both sides of the limit: 64
    // brackets parse and are refused only for being an array, while 65 are refused for their
    // depth.
    const Case cases[] = {
        {"a job creation reply", R"({"id":15,"status":"initialising"})", "", "15", "initialising", ""},
        {"a finished job", R"({"id":"j-1","status":"successful","target_files":[{"id":7},{"id":8}]})", "", "j-1",
         "successful", "7"},
        {"a missing key reads as empty", R"({"errors":[{"code":10}]})", "", "", "", ""},
        {"keys of another kind read as empty", R"({"id":null,"status":{"a":1},"target_files":{"id":3}})", "", "", "",
         ""},
        {"no first element, or one that is not an object", R"({"target_files":[]})", "", "", "", ""},
        {"", R"({"target_files":["7"]})", "", "", "", ""},
        {"whole numbers written as fractions", R"({"id":15.0,"target_files":[{"id":1e3}]})", "", "15", "", "1000"},
        {"fractions keep their digits", R"({"id":1.5})", "", "1.5", "", ""},
        {"numbers past 64 bits", R"({"id":1e300})", "", "1.0000000000000001e+300", "", ""},
        {"negative ids", R"({"id":-4})", "", "-4", "", ""},
        {"text as it is, escapes decoded", R"({"status":"a\u001bb"})", "", "", "a\x1b" "b", ""},
        {"an array", "[]", "the service's reply is not a JSON object (an array or a single value)", "", "", ""},
        {"a single value", "\"successful\"", "the service's reply is not a JSON object (an array or a single value)",
         "", "", ""},
        {"cut off", R"({"status":)", "the service's reply is not a JSON object (not valid JSON at byte 11)", "", "",
         ""},
        {"markup, not quoted back", "<html>\x1b[2J</html>",
         "the service's reply is not a JSON object (not valid JSON at byte 1)", "", "", ""},
        {"empty", "", "the service's reply is not a JSON object (not valid JSON at byte 1)", "", "", ""},
        {"nested as deep as allowed", std::string(64, '[') + "1" + std::string(64, ']'),
         "the service's reply is not a JSON object (an array or a single value)", "", "", ""},
        {"one level deeper", std::string(65, '[') + std::string(65, ']'),
         "the service's reply is not a JSON object (nested deeper than 64 levels)", "", "", ""},
        {"nested far deeper", "{\"a\":" + std::string(100000, '[') + std::string(100000, ']') + "}",
         "the service's reply is not a JSON object (nested deeper than 64 levels)", "", "", ""},
        {"over the size bound", "{\"id\":\"" + std::string(ConversionReply::MAX_BYTES, 'x') + "\"}",
         "the service's reply is larger than 1 MB", "", "", ""},
    };
    for (const Case& c : cases) {
        const ConversionReply reply = ConversionReply::Parse(c.body);
        // EXPECT rather than ASSERT lets the remaining fields and rows run after a mismatch, so
        // one run shows every rule that broke.
        EXPECT_EQ(reply.error, c.error) << c.rule;
        EXPECT_EQ(reply.id, c.id) << c.rule;
        EXPECT_EQ(reply.status, c.status) << c.rule;
        EXPECT_EQ(reply.fileId, c.fileId) << c.rule;
    }
}

TEST(CleanServiceText, LeavesOneLineATerminalShowsAsText) {
    struct Case { const char* rule; std::string in; std::size_t maxChars; std::string out; };
    // The bound applies to what is kept, and the mark of a cut comes on top: "abcdef" with a bound
    // of 3 gives three letters plus the ellipsis. CR and LF become a space each, hence the two
    // spaces in "a  b c". The row with a NUL passes its length, 7, since the string would
    // otherwise end at the NUL, and literals are split where a hex escape would swallow the next
    // letter.
    const Case cases[] = {
        {"plain text unchanged", "converting", 200, "converting"},
        {"accents and other scripts unchanged", "Équipe 東京 ✓", 200, "Équipe 東京 ✓"},
        {"escape sequences lose their escape", "\x1b[31mred\x1b[0m", 200, "[31mred[0m"},
        {"a title sequence ending in a bell", "\x1b]0;owned\x07ok", 200, "]0;ownedok"},
        {"line breaks and tabs become spaces", "a\r\nb\tc", 200, "a  b c"},
        {"other controls and DEL go", std::string("a\0b\x08" "c\x7f" "d", 7), 200, "abcd"},
        {"C1 controls go (CSI in one code point)", "a\xc2\x9b" "6n", 200, "a6n"},
        {"marks that reorder text go", "abc\u202egpj.exe\u2066\u200f", 200, "abcgpj.exe"},
        {"line and paragraph separators become spaces", "a\u2028b\u2029c", 200, "a b c"},
        {"bytes that are not UTF-8 go", "a\xff\xfe" "b\xc0\xaf" "c\xed\xa0\x80" "d\xe2\x82", 200, "abcd"},
        {"cut at the bound, the cut marked", "abcdef", 3, "abc\u2026"},
        {"exactly at the bound not cut", "abc", 3, "abc"},
        {"the bound counts characters, not bytes", "ééééé", 4, "éééé\u2026"},
        {"removed characters do not count", "\x1b\x1b\x1b" "abc", 3, "abc"},
    };
    for (const Case& c : cases) EXPECT_EQ(CleanServiceText(c.in, c.maxChars), c.out) << c.rule;
}

}  // namespace
