#include "core/NameDatabase.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <random>
#include <stdexcept>

namespace {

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

std::string NameDatabase::GetRandomName(double u) const {
    const auto& names = nameDatabaseSerializable.names;
    if (names.empty()) throw std::out_of_range("NameDatabase: no names to draw from");
    const double scaled = std::floor(u * static_cast<double>(names.size()));
    const auto last = names.size() - 1;
    const auto index = scaled <= 0.0 ? 0 : std::min(static_cast<std::size_t>(scaled), last);
    return names[index].name;
}

void NameDatabase::Import() {}

NameDatabase NameDatabase::FromJson(std::string_view text) {
    NameDatabase database;
    try {
        const auto json = nlohmann::json::parse(text.begin(), text.end());
        for (const auto& entry : json.at("names")) {
            NameSerializable name;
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
    CurrentDraw() = draw ? std::move(draw) : Draw(DefaultDraw);
    return previous;
}
