// SPDX-License-Identifier: GPL-3.0-or-later
// The app's data folder at start: ~/.local/share/pelorama, with the old folder moved into it
// once; PELORAMA_DATA_DIR wins over both.
#include <gtest/gtest.h>

#include <QByteArray>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "TempDir.h"
#include "app/Startup.h"

namespace fs = std::filesystem;

namespace {

// Sets an environment variable (or unsets it) for the test's length.
class ScopedEnv {
public:
    // Keeps the old value only if the variable was set, so the destructor can tell a variable set
    // to an empty string from one that was not set.
    ScopedEnv(const char* name, const std::optional<std::string>& value) : m_name(name) {
        if (qEnvironmentVariableIsSet(name)) m_previous = qgetenv(name).toStdString();
        if (value)
            qputenv(name, QByteArray::fromStdString(*value));
        else
            qunsetenv(name);
    }
    ~ScopedEnv() {
        if (m_previous)
            qputenv(m_name, QByteArray::fromStdString(*m_previous));
        else
            qunsetenv(m_name);
    }

private:
    // The pointer is kept, not the text, so the name must outlive this object; the string literals
    // used below do.
    const char* m_name;
    std::optional<std::string> m_previous;
};

// A file that cannot be opened reads as "", so a missing file fails the comparison instead of
// throwing.
std::string Text(const fs::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(StartupDataFolder, MovesTheOldFolderUnlessAFolderIsGiven) {
    struct Case { const char* rule; bool given; };
    for (const Case& c : {Case{"the platform's folder: the old one moves in", false},
                          Case{"PELORAMA_DATA_DIR wins and nothing moves", true}}) {
        // Declared before the two ScopedEnv objects, so the environment is restored before this
        // object is destroyed, and each case starts with its own folder.
        TempDir home;
        const fs::path share = home.Path() / "share";
        const fs::path old = share / "Pelorama" / "Pelorama";
        fs::create_directories(old / "saves");
        // The temporary stream closes at the end of the statement, so the text is written out
        // before DataFolder() runs.
        std::ofstream(old / "saves" / "07-03-25_Q4.json") << R"({"key":"07-03-25_Q4"})";
        std::ofstream(old / "recovery.jsonl") << "{\"recovery\":1}\n";
        const fs::path given = home.Path() / "given";
        ScopedEnv xdg("XDG_DATA_HOME", share.string());
        // Without a given folder the variable is unset, so a value from the calling shell cannot
        // decide the first case.
        ScopedEnv dir("PELORAMA_DATA_DIR", c.given ? std::optional<std::string>(given.string()) : std::nullopt);

        const fs::path folder = Startup::DataFolder();
        const fs::path expected = c.given ? given : share / "pelorama";
        EXPECT_EQ(folder, expected) << c.rule;
        // The test never creates either expected folder, so this holds only if it exists by the
        // time DataFolder() returns.
        EXPECT_TRUE(fs::is_directory(folder)) << c.rule;
        const fs::path games = c.given ? old : share / "pelorama";
        EXPECT_EQ(Text(games / "saves" / "07-03-25_Q4.json"), R"({"key":"07-03-25_Q4"})") << c.rule;
        EXPECT_EQ(Text(games / "recovery.jsonl"), "{\"recovery\":1}\n") << c.rule;
        // After a move the outer Pelorama folder must be gone too, not just the inner one.
        EXPECT_EQ(fs::exists(share / "Pelorama"), c.given) << c.rule;
    }
}

}  // namespace
