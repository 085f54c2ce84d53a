// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "core/StoreJson.h"

// Typed reading of outside JSON with a readable place in every error ("teams[1].color[2]:
// expected a number, found a string"). Shared by the store's reader and the replay script
// reader; not part of the store's interface.
namespace JsonRead {

using Json = nlohmann::ordered_json;
using StoreJson::FormatError;
using StoreJson::Place;

inline const char* KindName(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::object: return "an object";
        case Json::value_t::array: return "an array";
        case Json::value_t::string: return "a string";
        case Json::value_t::boolean: return "true/false";
        case Json::value_t::number_float: return "a fraction";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned: return "an integer";
        default: return "something else";
    }
}

[[noreturn]] inline void Fail(const std::string& where, const std::string& what) {
    throw FormatError(where.empty() ? what : where + ": " + what);
}

[[noreturn]] inline void Expected(const Json& j, const Place& where, const char* kind) {
    Fail(where, std::string("expected ") + kind + ", found " + KindName(j));
}

// "turns, bonus or finish": the names a reader takes, for the error that names none of them.
inline std::string OneOf(const std::vector<std::string_view>& names) {
    std::string text;
    for (size_t i = 0; i < names.size(); ++i) {
        if (i > 0) text += i + 1 == names.size() ? " or " : ", ";
        text += names[i];
    }
    return text;
}

inline std::string Child(const std::string& where, const char* key) {
    return where.empty() ? std::string(key) : where + "." + key;
}

// Parses the whole text; the error names line and column the way the parser found them.
// Nesting deeper than GameLimits::MAX_JSON_DEPTH and arrays longer than MAX_JSON_ARRAY are
// refused, for that reason even when the text is also broken, and nothing beyond them is ever
// built: no record goes that deep or that long, and such a tree would take the stack of
// whoever walks it, or the memory and a long time to build.
Json Parse(std::string_view text);

// Parse for a reader that matches keys by name and ignores the rest: a member whose key `keep`
// refuses (at any depth) is left out of the tree, its value read past without being built. The
// same text is refused for the same reason as by Parse.
using KeyFilter = bool (*)(std::string_view key);
Json Parse(std::string_view text, KeyFilter keep);

inline const Json& Object(const Json& j, const Place& where) {
    if (!j.is_object()) Expected(j, where, "an object");
    return j;
}

// The value under `key` of the object `j` (which must be an object), matched by name.
inline const Json& Field(const Json& j, const Place& where, const char* key) {
    Object(j, where);
    auto it = j.find(key);
    if (it == j.end()) Fail(where, std::string("missing key \"") + key + "\"");
    return *it;
}

// The value under `key` of the object `j` at `w`, read by `read`, which names the key's own
// place in its errors.
template <typename Reader>
auto Get(const Json& j, const Place& w, const char* key, Reader read) {
    return read(Field(j, w, key), Place(w, key));
}

inline int32_t Int(const Json& j, const Place& where) {
    if (j.is_number_integer()) {
        if (j.is_number_unsigned()) {
            if (j.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
                Fail(where, "integer out of range");
        } else {
            const int64_t v = j.get<int64_t>();
            if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
                Fail(where, "integer out of range");
        }
        return static_cast<int32_t>(j.get<int64_t>());
    }
    Expected(j, where, "an integer");
}

inline bool Bool(const Json& j, const Place& where) {
    if (!j.is_boolean()) Expected(j, where, "true or false");
    return j.get<bool>();
}

inline std::string String(const Json& j, const Place& where) {
    if (!j.is_string()) Expected(j, where, "a string");
    return j.get<std::string>();
}

// The float a double reads as, rounded to the nearest; false when that is no finite float. Just
// beyond the largest float, by less than half its last step, still reads as the largest float:
// its shortest digits, 3.4028235e+38, are a little larger than it.
inline bool NearestFloat(double d, float& out) {
    constexpr double LARGEST = std::numeric_limits<float>::max();  // 2^128 - 2^104
    constexpr double ROUNDS_TO_INFINITY = LARGEST + 0x1p103;       // and beyond
    if (!std::isfinite(d) || std::fabs(d) >= ROUNDS_TO_INFINITY) return false;
    if (std::fabs(d) > LARGEST)
        out = d < 0 ? -std::numeric_limits<float>::max() : std::numeric_limits<float>::max();
    else
        out = static_cast<float>(d);
    return true;
}

inline float Float(const Json& j, const Place& where) {
    if (!j.is_number()) Expected(j, where, "a number");
    float value = 0;
    if (!NearestFloat(j.get<double>(), value)) Fail(where, "number out of range");
    return value;
}

inline const Json& Array(const Json& j, const Place& where) {
    if (!j.is_array()) Expected(j, where, "an array");
    return j;
}

// Calls each(element, place) for every element of the array `j`.
template <typename Each>
void ForEach(const Json& j, const Place& where, Each each) {
    Array(j, where);
    for (size_t i = 0; i < j.size(); ++i) each(j[i], Place(where, i));
}

// A float as the JSON number with the shortest digits that read back as the same 32-bit value
// (0.86f is written 0.86, not 0.8600000143...). Falls back to the float's exact double when the
// short digits would round differently through a double.
inline Json Float(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    double shortest = 0;
    std::from_chars(buffer, result.ptr, shortest);
    float back = 0;
    if (NearestFloat(shortest, back) && back == value) return Json(shortest);
    return Json(static_cast<double>(value));
}

}  // namespace JsonRead
