// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/JsonRead.h"

#include "core/GameLimits.h"

#include <algorithm>
#include <iterator>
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

// Builds the tree the way the library's own parser does (a repeated key keeps its first place
// and takes the last value), with three differences. The members and elements of an open object
// or array wait on two stacks and the container is made once, at its close, at its final size:
// no growing, no copying of keys. The value of a key that `keep` refuses (none is refused without
// `keep`) is read past without being built: no allocation, nothing to tear down after. And the
// nesting and the array lengths are counted as the parser reads, the skipped values too, so the
// first value beyond a limit stops the parse: nothing deeper or longer is ever built.
class TreeBuilder {
public:
    // Thrown when the text goes beyond GameLimits; the caller words the refusal.
    struct BeyondLimits {};

    explicit TreeBuilder(KeyFilter keep) : m_keep(keep) {}

    Json Take() { return std::move(m_root); }

    bool null() { return Scalar(nullptr); }
    bool boolean(bool value) { return Scalar(value); }
    bool number_integer(Json::number_integer_t value) { return Scalar(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Scalar(value); }
    bool number_float(Json::number_float_t value, const std::string&) { return Scalar(value); }
    bool string(std::string& value) { return Scalar(std::move(value)); }
    bool binary(Json::binary_t& value) { return Scalar(std::move(value)); }

    bool start_object(std::size_t) { return Open(false); }
    bool start_array(std::size_t) { return Open(true); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(std::string& key) {
        if (!m_open[m_depth].built) return true;
        if (m_keep && !m_keep(key)) {
            m_skipNext = true;
            return true;
        }
        m_members.emplace_back(std::move(key), nullptr);
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const Json::exception& error) { throw error; }

private:
    struct Level {
        bool array = false;
        bool built = true;  // false inside a skipped value
        int values = 0;     // of an array, built or not
        size_t first = 0;   // its first member or element on the stack
    };

    // Counts the value that starts now and says whether it is built.
    bool Starts() {
        Level& open = m_open[m_depth];
        if (open.array && ++open.values > GameLimits::MAX_JSON_ARRAY) throw BeyondLimits{};
        if (!open.built) return false;
        if (m_skipNext) {
            m_skipNext = false;
            return false;
        }
        return true;
    }
    // A whole value, at its place in the innermost open container (or as the root).
    template <typename V>
    void Put(V&& value) {
        if (m_depth == 0)
            m_root = Json(std::forward<V>(value));
        else if (m_open[m_depth].array)
            m_elements.emplace_back(std::forward<V>(value));
        else
            m_members.back().second = Json(std::forward<V>(value));
    }
    template <typename V>
    bool Scalar(V&& value) {
        if (Starts()) Put(std::forward<V>(value));
        return true;
    }
    bool Open(bool array) {
        const bool built = Starts();
        if (m_depth == GameLimits::MAX_JSON_DEPTH) throw BeyondLimits{};
        m_open[++m_depth] = {array, built, 0, array ? m_elements.size() : m_members.size()};
        return true;
    }
    bool Close() {
        const Level open = m_open[m_depth--];
        if (!open.built) return true;
        if (open.array) {
            Json array(Json::value_t::array);
            auto& elements = array.get_ref<Json::array_t&>();
            elements.reserve(m_elements.size() - open.first);
            std::move(m_elements.begin() + open.first, m_elements.end(), std::back_inserter(elements));
            m_elements.erase(m_elements.begin() + open.first, m_elements.end());
            Put(std::move(array));
        } else {
            Json object(Json::value_t::object);
            auto& members = object.get_ref<Json::object_t&>();
            members.reserve(m_members.size() - open.first);
            for (auto it = m_members.begin() + open.first; it != m_members.end(); ++it) {
                const auto same = std::find_if(members.begin(), members.end(),
                                               [&](const auto& member) { return member.first == it->first; });
                if (same != members.end())
                    same->second = std::move(it->second);
                else
                    members.emplace_back(std::move(it->first), std::move(it->second));
            }
            m_members.erase(m_members.begin() + open.first, m_members.end());
            Put(std::move(object));
        }
        return true;
    }

    KeyFilter m_keep;
    Json m_root;
    Level m_open[GameLimits::MAX_JSON_DEPTH + 1];  // [0] stands for the root's place
    int m_depth = 0;
    bool m_skipNext = false;
    std::vector<std::pair<std::string, Json>> m_members;  // of the open objects, innermost last
    std::vector<Json> m_elements;                          // of the open arrays, innermost last
};

[[noreturn]] void NotJson(const Json::exception& e) {
    std::string message = e.what();
    const size_t bracket = message.find("] ");
    if (bracket != std::string::npos) message = message.substr(bracket + 2);
    throw FormatError("not valid JSON (" + message + ")");
}

// The limits are counted as the tree is built; only a refused text is scanned again, for the
// reason and its line. A text beyond a limit is refused for that even where the parser would
// find a syntax error first.
Json Build(std::string_view text, KeyFilter keep) {
    TreeBuilder builder(keep);
    try {
        Json::sax_parse(text.begin(), text.end(), &builder);
    } catch (const TreeBuilder::BeyondLimits&) {
        CheckShape(text);
        throw FormatError("beyond the limits of nesting or array length");
    } catch (const Json::exception& e) {  // a syntax error, or a number too large for a double
        CheckShape(text);
        NotJson(e);
    }
    return builder.Take();
}

}  // namespace

Json Parse(std::string_view text) { return Build(text, nullptr); }

Json Parse(std::string_view text, KeyFilter keep) { return Build(text, keep); }

}  // namespace JsonRead
