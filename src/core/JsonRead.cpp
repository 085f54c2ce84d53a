#include "core/JsonRead.h"

#include "core/GameLimits.h"

#include <utility>
#include <vector>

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

// Builds the tree as the library's own parser does (a repeated key: the last value wins), but
// the value of a key that `keep` refuses is read past without being built: no allocation, no
// copy of its text, nothing to tear down after.
class KeptKeysBuilder {
public:
    KeptKeysBuilder(Json& root, KeyFilter keep) : m_root(root), m_keep(keep) {}

    bool null() { return Value(nullptr); }
    bool boolean(bool value) { return Value(value); }
    bool number_integer(Json::number_integer_t value) { return Value(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Value(value); }
    bool number_float(Json::number_float_t value, const std::string&) { return Value(value); }
    bool string(std::string& value) { return Value(std::move(value)); }
    bool binary(Json::binary_t& value) { return Value(std::move(value)); }

    bool start_object(std::size_t) { return Open(Json::object()); }
    bool start_array(std::size_t) { return Open(Json::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(std::string& key) {
        if (m_skipped > 0) return true;
        if (!m_keep(key)) {
            m_skipNext = true;
            return true;
        }
        m_member = &(*m_open.back())[key];
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const Json::exception& error) { throw error; }

private:
    // The place of the next value: the root, the member just named, or a new array element.
    // Null when the value is skipped.
    Json* Place() {
        if (m_skipped > 0) return nullptr;
        if (m_skipNext) {
            m_skipNext = false;
            return nullptr;
        }
        if (m_open.empty()) return &m_root;
        Json* open = m_open.back();
        if (open->is_array()) {
            open->get_ref<Json::array_t&>().emplace_back();
            return &open->get_ref<Json::array_t&>().back();
        }
        return m_member;
    }
    template <typename V>
    bool Value(V&& value) {
        if (Json* place = Place()) *place = Json(std::forward<V>(value));
        return true;
    }
    bool Open(Json&& empty) {
        Json* place = Place();
        if (!place) {
            ++m_skipped;
            return true;
        }
        *place = std::move(empty);
        m_open.push_back(place);
        return true;
    }
    bool Close() {
        if (m_skipped > 0)
            --m_skipped;
        else
            m_open.pop_back();
        return true;
    }

    Json& m_root;
    KeyFilter m_keep;
    std::vector<Json*> m_open;  // the arrays and objects being filled, innermost last
    Json* m_member = nullptr;
    bool m_skipNext = false;
    int m_skipped = 0;  // depth inside a skipped array or object
};

[[noreturn]] void NotJson(const Json::exception& e) {
    std::string message = e.what();
    const size_t bracket = message.find("] ");
    if (bracket != std::string::npos) message = message.substr(bracket + 2);
    throw FormatError("not valid JSON (" + message + ")");
}

}  // namespace

Json Parse(std::string_view text) {
    CheckShape(text);
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {  // a syntax error, or a number too large for a double
        NotJson(e);
    }
}

Json Parse(std::string_view text, KeyFilter keep) {
    CheckShape(text);
    Json root;
    KeptKeysBuilder builder(root, keep);
    try {
        Json::sax_parse(text.begin(), text.end(), &builder);
    } catch (const Json::exception& e) {
        NotJson(e);
    }
    return root;
}

}  // namespace JsonRead
