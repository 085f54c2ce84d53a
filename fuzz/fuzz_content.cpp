// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as built-in content: the team list, the stage lists and a name list. Each reader
// ends in its record (which writes back and reads again to the same text) or in its own clear
// error; anything else is a finding.
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/NameDatabase.h"
#include "core/StageData.h"
#include "core/StoreJson.h"
#include "core/TeamsData.h"

namespace {

template <typename T>
void ReadRecord(std::string_view text) {
    T record;
    try {
        record = StoreJson::Read<T>(text);
    } catch (const StoreJson::FormatError& e) {
        if (std::string_view(e.what()).empty()) std::abort();
        return;
    }
    const std::string once = StoreJson::Write(record);
    if (StoreJson::Write(StoreJson::Read<T>(once)) != once) std::abort();
}

void ReadNames(std::string_view text) {
    NameDatabase names;
    try {
        names = NameDatabase::FromJson(text);
    } catch (const std::invalid_argument&) {
        return;
    }
    if (!names.nameDatabaseSerializable.names.empty()) {
        names.GetRandomName(0.0);
        names.GetRandomName(1.0);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    ReadRecord<TeamsData>(text);
    ReadRecord<StageData>(text);
    ReadNames(text);
    return 0;
}
