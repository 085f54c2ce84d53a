#include "core/JsonRead.h"

#include "core/GameLimits.h"

namespace JsonRead {
namespace {

// Depth of [ and { outside strings; the text need not be valid JSON, the parser says so.
void CheckDepth(std::string_view text) {
    int depth = 0;
    bool inString = false;
    size_t line = 1;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
            continue;
        }
        switch (c) {
            case '"': inString = true; break;
            case '\n': ++line; break;
            case '[':
            case '{':
                if (++depth > GameLimits::MAX_JSON_DEPTH)
                    throw FormatError("nested deeper than " + std::to_string(GameLimits::MAX_JSON_DEPTH) +
                                      " levels (line " + std::to_string(line) + ")");
                break;
            case ']':
            case '}': --depth; break;
            default: break;
        }
    }
}

}  // namespace

Json Parse(std::string_view text) {
    CheckDepth(text);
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
