// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// A list of rider names to draw from (the built-in male and female lists). Knows nothing of
// teams or widgets; InitNames hands its draws to the team list.
class NameDatabase {
public:
    struct NameSerializable {
        std::string name;
        std::string gender;
        std::string culture;
    };
    struct NameDatabaseSerializable {
        std::vector<NameSerializable> names;
    };

    // A draw in [0, 1], 1 included.
    using Draw = std::function<double()>;

    NameDatabaseSerializable nameDatabaseSerializable;
    std::string fileName;

    // The name of a random entry, drawn with replacement. Fails with std::out_of_range on an
    // empty list.
    std::string GetRandomName() const;
    // The entry for the draw u in [0, 1]: u × count, truncated, and never past the last entry.
    std::string GetRandomName(double u) const;

    // The entry for the draw u as above, or, when that name is in `taken`, the next entry after
    // it (wrapping round) that is not; the drawn entry when every name is taken. One draw
    // whatever is taken, so a name that is free comes out as often as before.
    std::string GetRandomName(double u, const std::set<std::string>& taken) const;

    // Import hook for filling the list from `fileName`; how a list is filled from a file is not
    // settled, so it leaves the list as it is.
    void Import();

    // Reads a list in the content format {"names": [{"name", "gender", "culture"}, ...]}.
    // Fails with std::invalid_argument naming the problem when the text is not such a list.
    static NameDatabase FromJson(std::string_view text);

    // The shared uniform draw in [0, 1] (1 included) that GetRandomName() and InitNames use;
    // SetDraw replaces it (tests) and returns the previous one.
    static double UniformDraw();
    static Draw SetDraw(Draw draw);
};
