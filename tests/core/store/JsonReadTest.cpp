// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "core/GameLimits.h"
#include "core/JsonRead.h"

namespace {

using Json = nlohmann::ordered_json;

// A reader that reads the keys starting with "k" only.
bool KeepK(std::string_view key) { return !key.empty() && key[0] == 'k'; }

// The library's tree of the text without the members KeepK refuses, at any depth.
Json LibraryTreeKeptK(const Json& j) {
    // An array keeps all its elements, since the filter judges member names only; each is still
    // rebuilt because objects inside it may lose members. For example [1,{"x":2}] becomes [1,{}].
    if (j.is_array()) {
        Json out = Json::array();
        for (const Json& element : j) out.push_back(LibraryTreeKeptK(element));
        return out;
    }
    if (j.is_object()) {
        // An ordered_json object keeps the order of insertion, so copying the kept members in turn
        // preserves their order. A refused member goes with its whole value, even when names
        // inside it start with "k".
        Json out = Json::object();
        for (const auto& [key, value] : j.items())
            if (KeepK(key)) out[key] = LibraryTreeKeptK(value);
        return out;
    }
    return j;
}

// The inner text sits in the deepest array and adds no level if it is a plain value: Nested(2,
// "1") gives [[1]], and Nested(2) gives [[]].
std::string Nested(int depth, const std::string& inner = "") {
    return std::string(depth, '[') + inner + std::string(depth, ']');
}

// `count` values in an array, each `value`.
std::string ArrayOf(int count, const std::string& value) {
    // The comma goes before each value but the first, so ArrayOf(3, "7") gives [7,7,7] and a count
    // of 0 gives [].
    std::string text = "[";
    for (int i = 0; i < count; ++i) text += (i ? "," : "") + value;
    return text + "]";
}

// Turns the outcome into text so that one table can check it: the message of the FormatError, or
// "accepted". A null filter selects the overload without one, so both ways of calling Parse are
// covered. Another type of exception passes through and fails the test.
std::string Refusal(std::string_view text, JsonRead::KeyFilter keep) {
    try {
        if (keep)
            JsonRead::Parse(text, keep);
        else
            JsonRead::Parse(text);
    } catch (const StoreJson::FormatError& e) {
        return e.what();
    }
    return "accepted";
}

}  // namespace

// The tree is the library's own for every valid text, the order of the members included; with
// a key filter it is that tree without the refused members.
TEST(JsonRead, TreesAreTheLibrarysWithoutTheRefusedMembers) {
    // Each text must be valid, as the library's own parse supplies the expected tree. For the
    // repeated keys, {"ka":1,"kb":2,"ka":{"kx":[3]},"kc":4,"kb":5} gives
    // {"ka":{"kx":[3]},"kb":5,"kc":4}: the later value replaces the earlier one in its place.
    const struct {
        const char* rule;
        std::string text;
    } cases[] = {
        {"a number at the top", "42"},
        {"a string at the top", "\"k\""},
        {"null, true, false", "[null,true,false]"},
        {"every kind of number", "[0,-1,18446744073709551615,-9223372036854775808,1.5,-2e-3,1E2]"},
        {"escapes and UTF-8 in strings", R"(["a\"b\\c\/\n\u00e9\ud83d\ude00","Zoë – Ørsted"])"},
        {"empty containers everywhere", R"({"k":{},"ka":[],"kb":[[],{}],"x":[]})"},
        {"members keep their order", R"({"kz":1,"ka":2,"km":{"kc":3,"kb":4}})"},
        {"a repeated key keeps its first place and its last value",
         R"({"ka":1,"kb":2,"ka":{"kx":[3]},"kc":4,"kb":5})"},
        {"a repeated key whose first value is an object", R"({"x":1,"ka":{"x":2,"kb":3},"ka":[4]})"},
        {"objects in arrays in objects", R"({"kr":[{"ki":1,"t":2},{"ki":3,"t":[{"ki":4}]}],"kq":[[{"ke":5}]]})"},
        {"refused members holding kept names, lists and long texts",
         R"({"extra":{"k":"x","kl":[[{"k":")" + std::string(100, 'n') + R"("}]],"n":null},"k":1,"z":[1,{"k":2}]})"},
        {"refused members only", R"({"a":1,"b":[1,2],"c":{"k":3}})"},
        {"a long text kept", "{\"k\":\"" + std::string(5000, 'w') + "\"}"},
        {"whitespace between all tokens", " {\n\t\"k\" :\r\n [ 1 , { \"kk\" : 2 } ] , \"x\" : 3 }\n"},
        {"a byte order mark", "\xEF\xBB\xBF{\"k\":1}"},
        {"nested to the limit", Nested(GameLimits::MAX_JSON_DEPTH)},
        {"objects nested to the limit",
         [] {
             // Each round opens one object and the number inside adds no level, so the depth is
             // exactly the limit. Two rounds would give {"k":{"k":1}}.
             std::string text;
             for (int i = 0; i < GameLimits::MAX_JSON_DEPTH; ++i) text += "{\"k\":";
             return text + "1" + std::string(GameLimits::MAX_JSON_DEPTH, '}');
         }()},
        {"an array of the longest length", ArrayOf(GameLimits::MAX_JSON_ARRAY, "7")},
    };
    for (const auto& c : cases) {
        const Json library = Json::parse(c.text);
        const Json all = JsonRead::Parse(c.text);
        EXPECT_EQ(all, library) << c.rule;
        // Equality counts 1 and 1.0 as the same, but their dumps differ, so this also checks that
        // a number keeps its kind.
        EXPECT_EQ(all.dump(), library.dump()) << c.rule;
        const Json kept = JsonRead::Parse(c.text, KeepK);
        EXPECT_EQ(kept.dump(), LibraryTreeKeptK(library).dump()) << c.rule;
    }
}

// Nesting and array lengths beyond the limits are refused with the first line beyond them,
// before anything else wrong with the text, whether the values are kept or read past.
TEST(JsonRead, TextsBeyondTheLimitsAreRefusedWithTheirReasonAndLine) {
    // These messages spell the limits out while the texts below are built from the GameLimits
    // constants, so a changed limit needs its message changed here as well.
    const std::string deeper = "nested deeper than 64 levels";
    const std::string longer = "an array of more than 100000 values";
    const struct {
        const char* rule;
        std::string text;
        std::string refusal;
    } cases[] = {
        {"arrays one level too deep", Nested(GameLimits::MAX_JSON_DEPTH + 1), deeper + " (line 1)"},
        {"objects one level too deep",
         [] {
             // The <= opens one object more than the limit: 65 with a limit of 64. The closing
             // braces match that count, so depth is the only thing wrong with the text.
             std::string text;
             for (int i = 0; i <= GameLimits::MAX_JSON_DEPTH; ++i) text += "{\"k\":";
             return text + "1" + std::string(GameLimits::MAX_JSON_DEPTH + 1, '}');
         }(),
         deeper + " (line 1)"},
        {"too deep under a refused key, on line 3", "{\"k\":1,\n\"x\":2,\n\"note\":" + Nested(70) + "}",
         deeper + " (line 3)"},
        {"an array one value too long", ArrayOf(GameLimits::MAX_JSON_ARRAY + 1, "0"), longer + " (line 1)"},
        {"an array of containers one too long", ArrayOf(GameLimits::MAX_JSON_ARRAY + 1, "{}"), longer + " (line 1)"},
        {"too long under a refused key, on line 2", "{\"k\":[1],\n\"x\":" + ArrayOf(GameLimits::MAX_JSON_ARRAY + 1, "\"s\"") + "}",
         longer + " (line 2)"},
        {"too long inside a deeper array", "[[1],\n" + ArrayOf(GameLimits::MAX_JSON_ARRAY + 1, "[]") + "]",
         longer + " (line 2)"},
        {"too deep after a syntax error", "[tru,\n" + Nested(70) + "]", deeper + " (line 2)"},
        {"too deep in a text cut short", std::string(70, '['), deeper + " (line 1)"},
        {"too long in a text cut short",
         [] {
             // Only the closing bracket is dropped. The value beyond the limit comes before the
             // cut, so the length is the reason to report, not the missing end.
             std::string text = ArrayOf(GameLimits::MAX_JSON_ARRAY + 1, "1");
             text.pop_back();
             return text;
         }(),
         longer + " (line 1)"},
        {"too deep after the end of the value", "{\"k\":1}\n\n" + Nested(70), deeper + " (line 3)"},
        {"a syntax error within the limits", "{\"k\":[1,}]", "not valid JSON ("},
        {"a number beyond a double", "{\"k\":1e400}", "not valid JSON ("},
        {"an empty text", "", "not valid JSON ("},
    };
    for (const auto& c : cases)
        for (const JsonRead::KeyFilter keep : {JsonRead::KeyFilter(nullptr), JsonRead::KeyFilter(KeepK)}) {
            // KeepK refuses "x" and "note", so in the filtered round the excess under those keys
            // lies in values that are read past, and must still be counted with the right line.
            const std::string refusal = Refusal(c.text, keep);
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test. Syntax errors are listed up to the opening bracket, leaving the detail after
            // it free; "accepted" matches none of the expected texts.
            EXPECT_EQ(refusal.rfind(c.refusal, 0), 0u) << c.rule << (keep ? " (filtered)" : "") << ": " << refusal;
        }
}
