// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/NameDatabase.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <random>
#include <stdexcept>

namespace {

// Picks names from a list read out of JSON. A draw from 0 to 1 is scaled to an index into the
// list, and a caller that passes the names already taken gets the next free one from there. Draws
// come from one replaceable function shared by all databases, so a fixed one makes the picks
// repeatable.
double DefaultDraw() {
    // Unseeded by the app's own logic: every run of the app gets other names.
    static std::mt19937 engine{std::random_device{}()};
    // nextafter makes 1 itself a possible draw, as the index rule expects.
    std::uniform_real_distribution<double> distribution(0.0, std::nextafter(1.0, 2.0));
    return distribution(engine);
}

NameDatabase::Draw& CurrentDraw() {
    static NameDatabase::Draw draw = DefaultDraw;
    return draw;
}

}  // namespace

std::string NameDatabase::GetRandomName() const { return GetRandomName(UniformDraw()); }

namespace {

std::size_t DrawnIndex(double u, std::size_t count) {
    if (count == 0) throw std::out_of_range("NameDatabase: no names to draw from");
    const double scaled = std::floor(u * static_cast<double>(count));
    // With 4 names, 0.6 gives floor(2.4) = 2; a draw of exactly 1 gives 4, held to the last index,
    // 3.
    return scaled <= 0.0 ? 0 : std::min(static_cast<std::size_t>(scaled), count - 1);
}

}  // namespace

std::string NameDatabase::GetRandomName(double u) const {
    const auto& names = nameDatabaseSerializable.names;
    return names[DrawnIndex(u, names.size())].name;
}

std::string NameDatabase::GetRandomName(double u, const std::set<std::string>& taken) const {
    const auto& names = nameDatabaseSerializable.names;
    const std::size_t drawn = DrawnIndex(u, names.size());
    // Walks on from the drawn name and wraps round: with 5 names and index 3 drawn, it tries 3, 4,
    // 0, 1, 2.
    for (std::size_t step = 0; step < names.size(); ++step) {
        const std::string& name = names[(drawn + step) % names.size()].name;
        if (!taken.count(name)) return name;
    }
    // Every name is taken, so the drawn one is given again.
    return names[drawn].name;
}

void NameDatabase::Import() {}

NameDatabase NameDatabase::FromJson(std::string_view text) {
    NameDatabase database;
    try {
        const auto json = nlohmann::json::parse(text.begin(), text.end());
        for (const auto& entry : json.at("names")) {
            NameSerializable name;
            // A missing name refuses the whole list, while gender and culture may be absent and
            // stay empty.
            name.name = entry.at("name").get<std::string>();
            name.gender = entry.value("gender", std::string());
            name.culture = entry.value("culture", std::string());
            database.nameDatabaseSerializable.names.push_back(std::move(name));
        }
    } catch (const nlohmann::json::exception& e) {
        throw std::invalid_argument(std::string("Not a name list: ") + e.what());
    }
    return database;
}

double NameDatabase::UniformDraw() { return CurrentDraw()(); }

NameDatabase::Draw NameDatabase::SetDraw(Draw draw) {
    Draw previous = std::move(CurrentDraw());
    // An empty draw restores the default.
    CurrentDraw() = draw ? std::move(draw) : Draw(DefaultDraw);
    return previous;
}
