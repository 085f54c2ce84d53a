// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "FileText.h"
#include "TempDir.h"

namespace fs = std::filesystem;

namespace {

constexpr int WAIT_MS = 20000;

// The real app on the offscreen platform with `data` as its data folder; with `screenshot`, it
// draws its first frame there and quits.
class App {
public:
    App(const fs::path& data, const std::string& screenshot = "") {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("PELORAMA_DATA_DIR"), QString::fromStdString(data.string()));
        env.remove(QStringLiteral("PELORAMA_SCREENSHOT_AND_QUIT"));
        if (!screenshot.empty()) env.insert(QStringLiteral("PELORAMA_SCREENSHOT_AND_QUIT"), QString::fromStdString(screenshot));
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.start(QStringLiteral(PELORAMA_BINARY_DIR "/bin/pelorama"), {});
    }
    ~App() {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(WAIT_MS);
        }
    }

    // Waits (bounded) until the log holds `line`.
    bool WaitForLog(const std::string& line) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < WAIT_MS) {
            m_log += m_process.readAllStandardError().toStdString();
            if (m_log.find(line) != std::string::npos) return true;
            if (m_process.state() == QProcess::NotRunning) return false;
            m_process.waitForReadyRead(200);
        }
        return false;
    }
    // Waits (bounded) for the exit; -1 when it did not end.
    int Exit() {
        if (!m_process.waitForFinished(WAIT_MS)) return -1;
        m_log += m_process.readAllStandardError().toStdString();
        return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -2;
    }
    void Kill() {
        ::kill(static_cast<pid_t>(m_process.processId()), SIGKILL);
        m_process.waitForFinished(WAIT_MS);
    }
    std::string Log() {
        m_log += m_process.readAllStandardError().toStdString();
        return m_log;
    }

private:
    QProcess m_process;
    std::string m_log;
};

// Every file under `folder` with its text, to see that a start changed nothing.
std::set<std::pair<std::string, std::string>> Contents(const fs::path& folder) {
    std::set<std::pair<std::string, std::string>> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        files.insert({entry.path().lexically_relative(folder).string(), entry.is_regular_file() ? ReadFile(entry.path()) : "/"});
    return files;
}

constexpr const char* HOLDING = "Holding the data folder";
constexpr const char* STARTED = "Quitting";

}  // namespace

// A second start on a folder in use brings the first window forward and says so in a window of
// its own, touching nothing in the folder; a start on another folder is not held up. Killed,
// the first app leaves its lock behind: the next start takes it over, and finishes the
// deletion that was on offer when the kill came.
TEST(SecondStart, OneAppPerDataFolder) {
    TempDir data, other;
    fs::create_directories(data.Path() / "saves");
    std::ofstream(data.Path() / "saves" / "01-01-27_AB.json") << "{\"a save\":1}";
    App first(data.Path());
    ASSERT_TRUE(first.WaitForLog(HOLDING)) << first.Log();
    const auto before = Contents(data.Path());

    const std::string shot = PELORAMA_SCREENSHOT_DIR "/second-window-same-folder.png";
    QFile::remove(QString::fromStdString(shot));
    {
        App second(data.Path(), shot);
        EXPECT_EQ(second.Exit(), 0) << second.Log();
        const std::string log = second.Log();
        EXPECT_NE(log.find("The data folder is in use by another window [" + data.Str() + "]: it was brought forward"),
                  std::string::npos)
            << log;
        EXPECT_EQ(log.find(STARTED), std::string::npos) << "no second app ran:\n" << log;
        EXPECT_TRUE(fs::exists(shot));
    }
    EXPECT_TRUE(first.WaitForLog("A second start on this data folder: the window comes forward")) << first.Log();
    EXPECT_EQ(Contents(data.Path()), before) << "the second start changed the folder";

    {
        App elsewhere(other.Path(), other.Str() + "/shot.png");
        EXPECT_EQ(elsewhere.Exit(), 0) << elsewhere.Log();
        EXPECT_NE(elsewhere.Log().find(STARTED), std::string::npos) << elsewhere.Log();
    }

    // The player had deleted a game, and the app was killed while its offer was up.
    fs::create_directories(data.Path() / "deleted");
    std::ofstream(data.Path() / "deleted" / "01-01-27_CD.json.4242-1-7") << "{\"deleted\":1}";
    first.Kill();
    ASSERT_TRUE(fs::exists(data.Path() / "pelorama.lock")) << "a kill leaves the lock";
    App next(data.Path(), other.Str() + "/next.png");
    EXPECT_EQ(next.Exit(), 0) << next.Log();
    EXPECT_NE(next.Log().find(STARTED), std::string::npos) << "the stale lock was taken over:\n" << next.Log();
    EXPECT_TRUE(fs::is_empty(data.Path() / "deleted")) << "the deletion is final";
    EXPECT_EQ(ReadFile(data.Path() / "saves" / "01-01-27_AB.json"), "{\"a save\":1}");
}
