// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>
#include <string>

#include "core/StoreJson.h"
#include "core/TeamsData.h"

namespace {

using Json = nlohmann::ordered_json;

// The library's own compact dump of a tree: what the store's text must be, byte for byte.
std::string LibraryDump(const Json& tree) { return tree.dump(-1, ' ', false, Json::error_handler_t::replace); }

TeamsData OneTeam(const std::string& name, float channel) {
    TeamsData data;
    data.teams.push_back(Team(name, SharedList<float>{channel, 0.5f, 0.0f, 1.0f},
                              SharedList<Rider>{Rider{"7", name, 3}}, "7"));
    return data;
}

// Every text and number the writer puts out itself reads back and dumps to the same text
// through the library, and the names come back as they went in.
TEST(StoreWrite, TextsAndNumbersAreWrittenAsTheLibraryDumpsThem) {
    struct Case {
        const char* rule;
        std::string name;
        float channel;
        std::string readBack;  // the name after a load
    };
    const Case cases[] = {
        {"plain ASCII", "Ana Rossi", 0.86f, "Ana Rossi"},
        {"empty name", "", 0.0f, ""},
        {"quote and backslash are escaped", "Le \"Tigre\" \\ 2", 0.1f, "Le \"Tigre\" \\ 2"},
        {"control characters are escaped", std::string("tab\there\nnew\x01\x1f"), 1.0f / 3.0f,
         std::string("tab\there\nnew\x01\x1f")},
        {"DEL passes as it is", "a\x7f" "b", 1e-7f, "a\x7f" "b"},
        {"UTF-8 passes as it is", "Zoë Kralina – Ørsted", 0.18f, "Zoë Kralina – Ørsted"},
        {"broken UTF-8 becomes a replacement character", "Jos\xC3(", 0.999999f, "Jos\xEF\xBF\xBD("},
        {"large float in exponent form", "Big", 1.5e30f, "Big"},
        {"smallest normal float", "Min", std::numeric_limits<float>::min(), "Min"},
    };
    for (const Case& c : cases) {
        const std::string text = StoreJson::Write(OneTeam(c.name, c.channel));
        EXPECT_EQ(text, LibraryDump(Json::parse(text))) << c.rule;
        const TeamsData back = StoreJson::Read<TeamsData>(text);
        ASSERT_EQ(back.teams.size(), 1u) << c.rule;
        EXPECT_EQ(back.teams[0].name, c.readBack) << c.rule;
        EXPECT_EQ(back.teams[0].riders.at(0).name, c.readBack) << c.rule;
        EXPECT_EQ(back.teams[0].color.at(0), c.channel) << c.rule;
    }
}

// Separators and nesting: empty lists, several records, keys in declaration order.
TEST(StoreWrite, ListsAndKeysAreWrittenInOrder) {
    TeamsData data = OneTeam("A", 1.0f);
    data.teams.push_back(Team("B", SharedList<float>{0.0f, 0.0f, 0.0f, 0.0f}, SharedList<Rider>{}, "8"));
    EXPECT_EQ(StoreJson::Write(data),
              "{\"teams\":[{\"teamId\":\"7\",\"name\":\"A\",\"riders\":[{\"teamId\":\"7\",\"name\":\"A\",\"number\":3}],"
              "\"color\":[1.0,0.5,0.0,1.0]},{\"teamId\":\"8\",\"name\":\"B\",\"riders\":[],\"color\":[0.0,0.0,0.0,0.0]}]}");
    EXPECT_EQ(StoreJson::Write(TeamsData{}), "{\"teams\":[]}");
}

}  // namespace
