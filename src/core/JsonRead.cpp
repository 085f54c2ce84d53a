#include "core/JsonRead.h"

#include "core/GameLimits.h"

namespace JsonRead {
namespace {

// Depth of [ and { and the values of each array, outside strings; the text need not be
// valid JSON, the parser says so after.
void CheckShape(std::string_view text) {
    struct Open {
        bool array = false;
        bool empty = true;
        int values = 0;
    };
    Open open[GameLimits::MAX_JSON_DEPTH + 1];
    int depth = 0;
    bool inString = false;
    size_t line = 1;
    const auto fail = [&](const std::string& what) { throw FormatError(what + " (line " + std::to_string(line) + ")"); };
    const auto value = [&]() {
        // The first character of a value inside an array counts it once.
        if (depth > 0 && open[depth].array && open[depth].empty) {
            open[depth].empty = false;
            if (++open[depth].values > GameLimits::MAX_JSON_ARRAY)
                fail("an array of more than " + std::to_string(GameLimits::MAX_JSON_ARRAY) + " values");
        }
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
            continue;
        }
        switch (c) {
            case ' ': case '\t': case '\r': break;
            case '\n': ++line; break;
            case ',':
                if (depth > 0) open[depth].empty = true;
                break;
            case ':': break;
            case '[':
            case '{':
                value();
                if (++depth > GameLimits::MAX_JSON_DEPTH)
                    fail("nested deeper than " + std::to_string(GameLimits::MAX_JSON_DEPTH) + " levels");
                open[depth] = Open{c == '[', true, 0};
                break;
            case ']':
            case '}':
                if (depth > 0) --depth;
                break;
            case '"': value(); inString = true; break;
            default: value(); break;
        }
    }
}

}  // namespace

Json Parse(std::string_view text) {
    CheckShape(text);
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {  // a syntax error, or a number too large for a double
        std::string message = e.what();
        const size_t bracket = message.find("] ");
        if (bracket != std::string::npos) message = message.substr(bracket + 2);
        throw FormatError("not valid JSON (" + message + ")");
    }
}

}  // namespace JsonRead
