// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// The built-in content of the app, compiled in from the JSON files beside this header:
// the team list ("teams_data" record), the stage lists ("stages_data" record) and the male and
// female name lists ({"names": [{"name", "gender", "culture"}]}). Plain UTF-8 JSON text; the
// views stay valid for the whole run. Knows nothing of Qt or of the records' C++ types.
namespace Content {

std::string_view TeamsJson();
std::string_view StagesJson();
std::string_view MaleNamesJson();
std::string_view FemaleNamesJson();

}  // namespace Content
