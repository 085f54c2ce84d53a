// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "FileText.h"
#include "SmallGame.h"
#include "TempDir.h"

namespace fs = std::filesystem;

namespace {

// Checks which paths the tools agree to write to: an absent or regular file is written, while the
// input itself, a link, a FIFO, a socket, a device or a folder is refused and left as it was.
// CheckOutputs drives each row of CASES through the same steps: make the input, put the obstacle
// at the output's path with Make, note its look with Describe and Names, run the tool, compare.
// The tests hand it lambdas for what differs between tools. Two further tests cover one file given
// for two outputs and a full standard output.
std::string Quote(const std::string& s) { return "'" + s + "'"; }

struct ToolRun {
    int status = -1;
    std::string out, err;
    double seconds = 0;
};

ToolRun RunTool(const TempDir& dir, const std::string& program, const std::string& args) {
    // Both streams go into the subfolder `run`, so they add no name to the folder of the output,
    // which is listed before and after the run.
    const std::string command = "timeout 30 " + Quote(std::string(PELORAMA_BINARY_DIR) + "/bin/" + program) + " " + args +
                                " > " + Quote((dir.Path() / "run" / "stdout").string()) + " 2> " +
                                Quote((dir.Path() / "run" / "stderr").string()) + " < /dev/null";
    fs::create_directories(dir.Path() / "run");
    ToolRun run;
    const auto start = std::chrono::steady_clock::now();
    const int raw = std::system(command.c_str());
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = ReadFile(dir.Path() / "run" / "stdout");
    run.err = ReadFile(dir.Path() / "run" / "stderr");
    return run;
}

// What stands at the output's path before the run.
enum class At { Nothing, RegularFile, TheInput, HardLinkToInput, LinkToFile, DanglingLink, Fifo, Socket, Device, Folder };

constexpr const char* EARLIER = "an earlier report\n";
constexpr const char* LINKED = "the file a link points to\n";

// Makes `at` at `path`; `input` is the file the tool reads. False when this machine cannot
// (a device node needs root).
bool Make(At at, const fs::path& path, const fs::path& input) {
    switch (at) {
    case At::Nothing: return true;
    case At::RegularFile: std::ofstream(path, std::ios::binary) << EARLIER; return true;
    case At::TheInput: return true;  // the caller passes the input's own path
    case At::HardLinkToInput: fs::create_hard_link(input, path); return true;
    case At::LinkToFile:
        std::ofstream(path.string() + ".target", std::ios::binary) << LINKED;
        // The target is stored as a bare name and so resolves from the link's own folder:
        // result.out points to result.out.target beside it. The target's text shows later whether
        // the tool wrote through the link.
        fs::create_symlink(path.filename().string() + ".target", path);
        return true;
    case At::DanglingLink: fs::create_symlink("nowhere/at/all", path); return true;
    // Opening a FIFO for writing normally waits until someone opens it for reading, and nobody
    // does here.
    case At::Fifo: return ::mkfifo(path.c_str(), 0644) == 0;
    case At::Socket: {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // sun_path is a fixed array and must also hold the closing zero, so a path as long as the
        // array is already too long.
        if (path.string().size() >= sizeof(address.sun_path)) return false;
        std::copy_n(path.c_str(), path.string().size() + 1, address.sun_path);
        const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
        ::close(fd);
        // Closing the descriptor does not remove the socket's name, so the node stays at the path
        // for the tool to meet.
        return bound;
    }
    case At::Device: return ::mknod(path.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0;  // a /dev/null of its own
    case At::Folder: fs::create_directory(path); return true;
    }
    return false;
}

// How the path looks after the run, to compare with before.
std::string Describe(const fs::path& path) {
    // symlink_status looks at the link itself; status would follow it and report a dangling link
    // as nothing.
    const fs::file_status s = fs::symlink_status(path);
    switch (s.type()) {
    case fs::file_type::not_found: return "nothing";
    case fs::file_type::symlink: return "link to " + fs::read_symlink(path).string();
    // Only a regular file is read: its text is part of the description, so a changed byte shows.
    // Reading a FIFO could wait without end.
    case fs::file_type::regular: return "file: " + ReadFile(path);
    case fs::file_type::fifo: return "fifo";
    case fs::file_type::socket: return "socket";
    case fs::file_type::character: return "device";
    case fs::file_type::directory: return "folder";
    default: return "other";
    }
}

std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    // directory_iterator gives no fixed order, so two lists can be compared only once sorted.
    std::sort(names.begin(), names.end());
    return names;
}

struct Case {
    const char* rule;
    At at;
    std::string problem;  // empty: written; else the refusal's reason, after the path
};

const Case CASES[] = {
    {"an absent output is written", At::Nothing, ""},
    {"a regular file is replaced", At::RegularFile, ""},
    {"the input itself is refused", At::TheInput, "is the file being read"},
    {"another name of the input is refused", At::HardLinkToInput, "is the file being read"},
    {"a link is refused and what it points to untouched", At::LinkToFile, "is a symbolic link, not a regular file"},
    {"a dangling link is refused, nothing made where it points", At::DanglingLink,
     "is a symbolic link, not a regular file"},
    {"a FIFO is refused without waiting for a reader", At::Fifo, "is not a regular file"},
    {"a socket is refused", At::Socket, "is not a regular file"},
    {"a device is refused and stays a device", At::Device, "is not a regular file"},
    {"a folder is refused", At::Folder, "is a folder, not a regular file"},
};

// Runs `tool` for every case: `command(input, output)` gives the arguments, `input` is made by
// `makeInput` in a fresh folder, `written` checks an output that was written.
void CheckOutputs(const std::string& tool, const std::string& errorPrefix, const std::function<fs::path(const TempDir&)>& makeInput,
                  const std::function<std::string(const fs::path&, const fs::path&, const TempDir&)>& command,
                  const std::function<std::string(const TempDir&)>& sideEffects) {
    for (const Case& c : CASES) {
        TempDir dir;
        // Made before the listing below: when the output is the input, the folder listed is `dir`
        // itself, and a `run` that appeared later would count as a file left behind.
        fs::create_directories(dir.Path() / "run");
        const fs::path input = makeInput(dir);
        const std::string inputText = ReadFile(input);
        const fs::path out = dir.Path() / "out" / "result.out";
        fs::create_directories(out.parent_path());
        const fs::path output = c.at == At::TheInput ? input : out;
        // A case that cannot be made fails the test and does not pass unseen; the other rows still
        // run.
        if (!Make(c.at, output, input)) {
            ADD_FAILURE() << c.rule << ": this machine cannot make the case (a device node needs root)";
            continue;
        }
        const std::string before = Describe(output);
        const std::vector<std::string> namesBefore = Names(output.parent_path());
        const ToolRun run = RunTool(dir, tool, command(input, output, dir));
        // Below the 30 seconds of `timeout`, so a tool that waited for a reader of the FIFO is
        // caught here too.
        EXPECT_LT(run.seconds, 20) << c.rule;
        EXPECT_EQ(ReadFile(input), inputText) << c.rule << ": the input changed";
        if (c.problem.empty()) {
            EXPECT_EQ(run.status, 0) << c.rule << "\n" << run.err;
            EXPECT_EQ(fs::symlink_status(output).type(), fs::file_type::regular) << c.rule;
            // For the regular file this shows that the earlier report is gone; a tool that did
            // nothing but exit with 0 would fail here.
            EXPECT_NE(ReadFile(output), EARLIER) << c.rule;
            EXPECT_FALSE(ReadFile(output).empty()) << c.rule;
        } else {
            EXPECT_EQ(run.status, 2) << c.rule << "\n" << run.err;
            // The whole of standard error is compared, so a refusal is one line: tool, path,
            // reason. For a folder it ends in "result.out: is a folder, not a regular file".
            EXPECT_EQ(run.err, errorPrefix + ": " + output.string() + ": " + c.problem + "\n") << c.rule;
            EXPECT_EQ(run.out, "") << c.rule;
            EXPECT_EQ(Describe(output), before) << c.rule;
            // Catches a temporary file left behind in the output's folder, which Describe of the
            // output alone would miss.
            EXPECT_EQ(Names(output.parent_path()), namesBefore) << c.rule << ": a file was left beside the output";
            if (c.at == At::LinkToFile) {
                EXPECT_EQ(ReadFile(output.string() + ".target"), LINKED) << c.rule;
            }
            EXPECT_EQ(sideEffects(dir), "") << c.rule;
        }
    }
}

}  // namespace

TEST(ToolOutputs, SaveExportWritesOnlyRegularFilesOtherThanTheSave) {
    for (const char* option : {"--csv", "--pdf", "--png"}) {
        SCOPED_TRACE(option);
        CheckOutputs(
            "pelorama-save", "pelorama-save export",
            [](const TempDir& dir) {
                const fs::path save = dir.Path() / "22-12-26_ST.json";
                // The stream is a temporary and closes at the end of this statement, so the save
                // is complete before the tool reads it.
                std::ofstream(save, std::ios::binary) << SmallGameText("22-12-26_ST");
                return save;
            },
            [option](const fs::path& input, const fs::path& output, const TempDir&) {
                return "export " + Quote(input.string()) + " " + option + " " + Quote(output.string());
            },
            [](const TempDir&) { return std::string(); });
    }
}

TEST(ToolOutputs, ReplayReportWritesOnlyRegularFilesOtherThanTheScript) {
    CheckOutputs(
        "pelorama-replay", "pelorama-replay",
        [](const TempDir& dir) {
            const fs::path script = dir.Path() / "script.json";
            // Copied, so that the case where the output is the input can at worst harm the copy
            // and not the script in the source tree.
            fs::copy_file(fs::path(PELORAMA_SOURCE_DIR) / "tests/tools/replay/data/three_stages.json", script);
            return script;
        },
        [](const fs::path& input, const fs::path& output, const TempDir& dir) {
            return Quote(input.string()) + " --data-dir " + Quote((dir.Path() / "data").string()) + " --report " +
                   Quote(output.string());
        },
        // Refused before the race is played: not even its saves are written.
        [](const TempDir& dir) { return fs::exists(dir.Path() / "data") ? std::string("saves were written") : ""; });
}

// Two outputs onto one file would leave only the last: refused before anything is made.
TEST(ToolOutputs, SaveExportRefusesOneFileForTwoOutputs) {
    TempDir dir;
    const fs::path save = dir.Path() / "22-12-26_ST.json";
    std::ofstream(save, std::ios::binary) << SmallGameText("22-12-26_ST");
    const fs::path out = dir.Path() / "both";
    // The second path has a "." in it: the two texts differ but name the same file, so comparing
    // the texts alone would not notice.
    const ToolRun run = RunTool(dir, "pelorama-save",
                                "export " + Quote(save.string()) + " --csv " + Quote(out.string()) + " --pdf " +
                                    Quote((dir.Path() / "." / "both").string()));
    EXPECT_EQ(run.status, 2) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_NE(run.err.find("given for both --csv and --pdf"), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(out));
}

// A verdict nobody could read is not a verdict: check onto a full standard output fails.
TEST(ToolOutputs, CheckOntoAFullStandardOutputDoesNotSayOk) {
    TempDir dir;
    const fs::path save = dir.Path() / "22-12-26_ST.json";
    std::ofstream(save, std::ios::binary) << SmallGameText("22-12-26_ST");
    const std::string command = Quote(std::string(PELORAMA_BINARY_DIR) + "/bin/pelorama-save") + " check " +
                                Quote(save.string()) + " > /dev/full 2> " + Quote((dir.Path() / "stderr").string());
    const int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 1);
    // The words after the last colon are the system's own text for ENOSPC, the error that a write
    // to /dev/full gives.
    EXPECT_EQ(ReadFile(dir.Path() / "stderr"),
              "pelorama-save check: cannot write to standard output: No space left on device\n");
}
