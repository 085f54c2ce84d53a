#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// The JSON layout of every file the store writes. Writing: compact UTF-8 without BOM, keys
// are the field names in declaration order, every field written, never null, enumerations as
// integers, floats with the shortest digits that read back as the same 32-bit value.
// Reading: keys matched by name (order free, unknown keys ignored); a missing key, a value of
// the wrong kind, a colour that is not four numbers, an integer out of 32-bit range, stage
// results for a stage that is not in the chain or a stage's results given twice make the
// whole read fail with one FormatError that says where and what, before any record is handed
// out.
namespace StoreJson {

class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Declared for each stored record type below; defined in StoreJson.cpp.
template <typename T>
std::string Write(const T& record);
template <typename T>
T Read(std::string_view text);

}  // namespace StoreJson
