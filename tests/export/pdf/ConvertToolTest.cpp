// SPDX-License-Identifier: GPL-3.0-or-later
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <sys/resource.h>

#include <algorithm>
#include <cstring>
#include <chrono>
#include <csignal>
#include <functional>
#include <thread>
#include <filesystem>
#include <fstream>
#include <string>

#include "EndlessService.h"
#include "FakeConversionService.h"
#include "TempDir.h"

namespace {

using ::testing::HasSubstr;

// Runs the real command line tool as a child process against a service on this machine and judges
// it from outside: exit code, the two output streams, run time, peak memory and the files left
// behind. The fixture prepares a CSV file, a data folder and settings; RunTool starts the tool
// with them and collects the result in this struct. RunMeasured puts a small runner in between to
// get the peak memory of a single run. Tests that need a misbehaving service start their own and
// replace the URL, the first entry of the settings.
struct ToolRun {
    // Stays -1 when the tool crashed, could not be started or had to be killed, so it cannot be
    // mistaken for an exit code the tests expect.
    int exitCode = -1;
    std::string out;
    std::string err;
    double seconds = 0;
};

// Runs build/bin/pelorama-convert with the converter settings given, in a clean environment
// with an empty settings file (HOME and XDG_CONFIG_HOME point into `home`); with runner
// arguments, through the peak-memory runner.
ToolRun RunTool(const QStringList& arguments, const std::string& home,
                const std::vector<std::pair<QString, QString>>& environment,
                std::function<void()> inChild = nullptr, const QStringList& runnerArguments = {}) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The converter variables of whoever runs the tests must not reach the tool, or a case about a
    // missing setting would find one after all.
    for (const char* name : {"PELORAMA_CONVERTER_URL", "PELORAMA_CONVERTER_KEY", "PELORAMA_CONVERTER_POLL_SECONDS",
                             "PELORAMA_CONVERTER_TIMEOUT_SECONDS", "PELORAMA_CONVERTER_MAX_DOWNLOAD_MB", "PELORAMA_DATA_DIR"})
        env.remove(QString::fromLatin1(name));
    env.insert("HOME", QString::fromStdString(home));
    env.insert("XDG_CONFIG_HOME", QString::fromStdString(home + "/config"));
    // Inserted last, so these values win over the inherited ones, and of two entries with the same
    // name the later one counts.
    for (const auto& [name, value] : environment) env.insert(name, value);

    QProcess tool;
    tool.setProcessEnvironment(env);
    // The modifier runs in the child after the fork and before the tool is loaded, so limits and
    // signal settings made there leave the test process alone.
    if (inChild) tool.setChildProcessModifier(inChild);
    const QString program = QStringLiteral(PELORAMA_BINARY_DIR "/bin/pelorama-convert");
    if (runnerArguments.isEmpty())
        tool.start(program, arguments);
    else
        tool.start(QStringLiteral(PELORAMA_PEAK_RUN), runnerArguments + QStringList{program} + arguments);
    const auto started = std::chrono::steady_clock::now();
    ToolRun run;
    // A tool that hangs is given 60 seconds. It is then killed and waited for, so that no child
    // outlives the test, and the result keeps exit code -1 and empty output.
    const bool ended = tool.waitForFinished(60000);
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (!ended) {
        tool.kill();
        tool.waitForFinished();
        return run;
    }
    // The exit code has a meaning only after a normal exit; a crash is mapped to -1.
    run.exitCode = tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
    run.out = tool.readAllStandardOutput().toStdString();
    run.err = tool.readAllStandardError().toStdString();
    return run;
}

// Counts line feeds, so a last line without one is not counted: "a\nb" gives 1.
int LineCount(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

// One line ending in a line feed, of a length a terminal shows, with no control character
// (an escape sequence included) before the line feed.
bool IsOneCleanLine(const std::string& text) {
    if (text.empty() || text.back() != '\n' || text.size() > 1500) return false;
    // The range stops before the final line feed, which is itself below 0x20. Without the cast,
    // bytes of UTF-8 text from 0x80 up would be negative where char is signed and would count as
    // control characters.
    return std::none_of(text.begin(), text.end() - 1,
                        [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

// Every test gets a folder, a CSV file and a service object of its own. The service is not started
// here: a test that uses it calls Start() after setting the handlers it needs.
class ConvertTool : public ::testing::Test {
protected:
    void SetUp() override {
        csvFile = (dir.Path() / "report.csv").string();
        // The stream is a temporary, closed at the end of the statement, so the content is on file
        // before the tool is started.
        std::ofstream(csvFile) << "Rank,Name\n1,Doe\n";
        std::filesystem::create_directories(dir.Path() / "data");
    }
    std::vector<std::pair<QString, QString>> Settings(double timeoutSeconds = 3) const {
        // Tests rely on this order: they replace the URL at index 0 and erase the key at index 1.
        // The pause of 0.05 seconds is the shortest the tool accepts and keeps the runs quick.
        return {{"PELORAMA_CONVERTER_URL", QString::fromStdString(service.Base())},
                {"PELORAMA_CONVERTER_KEY", "0123456789abcdef0123456789abcdef01234567"},
                {"PELORAMA_CONVERTER_POLL_SECONDS", "0.05"},
                {"PELORAMA_CONVERTER_TIMEOUT_SECONDS", QString::number(timeoutSeconds)},
                {"PELORAMA_DATA_DIR", QString::fromStdString((dir.Path() / "data").string())}};
    }
    QString Csv() const { return QString::fromStdString(csvFile); }
    // Settings() with one value changed or added.
    std::vector<std::pair<QString, QString>> With(const QString& name, const QString& value) const {
        auto settings = Settings();
        // Removing the old entry first leaves a single one per name. The new entry goes to the
        // end, so after changing the URL or the key the fixed positions in Settings() no longer
        // hold.
        settings.erase(std::remove_if(settings.begin(), settings.end(), [&](const auto& s) { return s.first == name; }),
                       settings.end());
        settings.emplace_back(name, value);
        return settings;
    }

    TempDir dir;
    std::string csvFile;
    FakeConversionService service;
};

TEST_F(ConvertTool, WritesThePdfAndPrintsItsPath) {
    service.Start();
    const ToolRun run = RunTool({Csv()}, dir.Str(), Settings());
    const std::string pdf = (dir.Path() / "data" / "report.pdf").string();
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, pdf + "\n");
    EXPECT_TRUE(std::filesystem::exists(pdf));
    // ASSERT, because the next line indexes the first request and must not run on an empty list.
    ASSERT_EQ(service.Requests("POST", "/v1/jobs").size(), 1u);
    EXPECT_EQ(service.Requests("POST", "/v1/jobs")[0].parts.at(1).filename, "report.csv");
}

TEST_F(ConvertTool, TheDebugCopyGoesToTheExportFolderOfTheDataFolderNotBesideTheTool) {
    service.Start();
    const std::filesystem::path besideTool = PELORAMA_BINARY_DIR "/bin/Export/report.pdf";
    const bool wasBesideTool = std::filesystem::exists(besideTool);
    // last_write_time throws for a missing file, so it is asked only when there is one. A PDF may
    // already lie beside the tool from elsewhere; an unchanged time then shows that this run did
    // not write it, and otherwise the file must still be absent.
    const auto before = wasBesideTool ? std::filesystem::last_write_time(besideTool) : std::filesystem::file_time_type();
    const ToolRun run = RunTool({Csv(), "--debug"}, dir.Str(), Settings());
    const std::string pdf = (dir.Path() / "data" / "Export" / "report.pdf").string();
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, pdf + "\n");
    EXPECT_TRUE(std::filesystem::exists(pdf));
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "data" / "report.pdf")) << "the debug run writes only its copy";
    if (wasBesideTool)
        EXPECT_EQ(std::filesystem::last_write_time(besideTool), before) << "written beside the tool";
    else
        EXPECT_FALSE(std::filesystem::exists(besideTool)) << "written beside the tool";
}

TEST_F(ConvertTool, FailuresExitOneWithOneLine) {
    struct Case { const char* rule; FakeConversionService::Handler query; QStringList extra; double timeout; std::string errorHas; };
    // The three ways a job can fail once it is uploaded. The job that never ends has a bound of 1
    // second instead of 3, since that case has to wait the whole bound out.
    const Case cases[] = {
        {"the service reports failed",
         [](int, httplib::Response& res) { FakeConversionService::Json(res, R"({"status":"failed"})"); }, {"--debug"}, 3,
         "failed"},
        {"the job never ends",
         [](int, httplib::Response& res) { FakeConversionService::Json(res, R"({"status":"queued"})"); }, {}, 1,
         "timed out"},
        {"the service errs", [](int, httplib::Response& res) { FakeConversionService::Json(res, "{}", 500); }, {}, 3,
         "500"},
    };
    for (const Case& c : cases) {
        FakeConversionService fake;
        fake.query = c.query;
        fake.Start();
        auto settings = Settings(c.timeout);
        // The case has its own service with its own query handler, so the URL of the fixture's
        // service is replaced.
        settings[0].second = QString::fromStdString(fake.Base());
        const ToolRun run = RunTool(QStringList{Csv()} + c.extra, dir.Str(), settings);
        EXPECT_EQ(run.exitCode, 1) << c.rule;
        EXPECT_EQ(LineCount(run.err), 1) << c.rule << ": " << run.err;
        EXPECT_THAT(run.err, HasSubstr(c.errorHas)) << c.rule;
        EXPECT_EQ(run.out, "") << c.rule;
        EXPECT_FALSE(std::filesystem::exists(dir.Path() / "data" / "report.pdf")) << c.rule;
    }
}

TEST_F(ConvertTool, AFileSizeLimitHitDuringTheDownloadIsReportedWithItsReason) {
    // 1 MB against a limit of 64 KB: the write must fail partway through the download, after part
    // of the file is already on disk.
    service.download = [](int, httplib::Response& res) {
        res.set_content(std::string(1024 * 1024, 'p'), "application/pdf");
    };
    service.Start();
    // The system refuses to let the tool's files grow past 64 KB, as a full disk would.
    const ToolRun run = RunTool({Csv()}, dir.Str(), Settings(), [] {
        // Going over the limit raises SIGXFSZ, which by default kills the process. Ignored, a
        // state that survives loading the tool, it lets the write fail with EFBIG instead, which
        // the tool can report.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{64 * 1024, 64 * 1024};
        setrlimit(RLIMIT_FSIZE, &limit);
    });
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_TRUE(IsOneCleanLine(run.err)) << run.err;
    EXPECT_THAT(run.err, HasSubstr("Download failed: cannot write " + (dir.Path() / "data" / "report.pdf").string() +
                                   ": " + std::strerror(EFBIG)));
    // Looks at the whole folder and not just at report.pdf, so a partial file under another name
    // is caught too.
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path() / "data")) << "no PDF, no temporary file";
}

TEST_F(ConvertTool, BadArgumentsOrMissingSettingsExitTwo) {
    service.Start();
    auto noKey = Settings();
    noKey.erase(noKey.begin() + 1);
    auto plainHttp = Settings();
    plainHttp[0].second = "http://converter.example.com";
    struct Case { const char* rule; QStringList arguments; std::vector<std::pair<QString, QString>> env; std::string errorHas; };
    // All of these must be refused with exit code 2, against 1 for a conversion that fails.
    // Numeric settings are tried outside their ranges: 3000000 seconds would be 3,000,000,000
    // milliseconds, more than the 2,147,483,647 a 32-bit signed number holds. The last row checks
    // that a value quoted back in the message has lost its escape character.
    const Case cases[] = {
        {"no file", {}, Settings(), "usage"},
        {"two files", {Csv(), Csv()}, Settings(), "unexpected argument"},
        {"unknown option", {Csv(), "--fast"}, Settings(), "--fast"},
        {"file that does not exist", {Csv() + ".missing"}, Settings(), "cannot read"},
        {"no settings at all", {Csv()}, {}, "PELORAMA_CONVERTER_URL"},
        {"no key", {Csv()}, noKey, "PELORAMA_CONVERTER_KEY"},
        {"plain http to another machine", {Csv()}, plainHttp, "https"},
        {"a bound that would overflow the timer", {Csv()}, With("PELORAMA_CONVERTER_TIMEOUT_SECONDS", "3000000"),
         "PELORAMA_CONVERTER_TIMEOUT_SECONDS (or converter/timeoutSeconds) must be a number of seconds from 1 to 3600, not \"3000000\""},
        {"a bound under a second", {Csv()}, With("PELORAMA_CONVERTER_TIMEOUT_SECONDS", "0.2"), "from 1 to 3600"},
        {"a pause that hammers the service", {Csv()}, With("PELORAMA_CONVERTER_POLL_SECONDS", "0.001"),
         "PELORAMA_CONVERTER_POLL_SECONDS"},
        {"a pause over a minute", {Csv()}, With("PELORAMA_CONVERTER_POLL_SECONDS", "120"), "from 0.05 to 60"},
        {"no room for the converted file", {Csv()}, With("PELORAMA_CONVERTER_MAX_DOWNLOAD_MB", "0"),
         "PELORAMA_CONVERTER_MAX_DOWNLOAD_MB"},
        {"a setting holding escape codes", {Csv()}, With("PELORAMA_CONVERTER_POLL_SECONDS", "\x1b[2Jsoon"), "[2Jsoon"},
    };
    for (const Case& c : cases) {
        const ToolRun run = RunTool(c.arguments, dir.Str(), c.env);
        EXPECT_EQ(run.exitCode, 2) << c.rule;
        EXPECT_EQ(LineCount(run.err), 1) << c.rule << ": " << run.err;
        EXPECT_THAT(run.err, HasSubstr(c.errorHas)) << c.rule;
        EXPECT_TRUE(IsOneCleanLine(run.err)) << c.rule << ": " << run.err;
    }
    // Checked after all cases: none of them may have reached the service, so arguments and
    // settings are judged before the first request.
    EXPECT_TRUE(service.Requests().empty());
}

// A download that never ends, a few bytes at a time.
FakeConversionService::Handler Trickle() {
    return [](int, httplib::Response& res) {
        // Nine bytes every 20 ms are at most 450 bytes a second. Data keeps arriving, so a limit
        // on silence would not end the download, and it is far too slow to reach a size bound;
        // only the overall time bound can stop it. The provider ends when a write fails because
        // the tool has hung up.
        res.set_chunked_content_provider("application/pdf", [](size_t, httplib::DataSink& sink) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            return sink.write("%PDF-1.4 ", 9);
        });
    };
}

// The tool's peak memory bound over all its runs in one test, in MB, as the test process's
// children count it; AddressSanitizer's quarantine of freed memory (256 MB) and shadow memory
// come on top in a sanitized build.
#ifdef PELORAMA_SANITIZED
constexpr long MAX_PEAK_MB = 1024;
#else
constexpr long MAX_PEAK_MB = 300;
#endif

long PeakChildMegabytes() {
    rusage usage{};
    // Covers children that have ended and been waited for, and gives the largest single one, not a
    // sum. The value never falls during the life of the test process, so it includes tools run by
    // earlier tests.
    getrusage(RUSAGE_CHILDREN, &usage);
    return usage.ru_maxrss / 1024;  // kilobytes on Linux
}

TEST_F(ConvertTool, AHostileServiceGetsOneCleanLineWithinTheBoundsAndNoFile) {
    using Handler = FakeConversionService::Handler;
    const Handler ESCAPES = [](int, httplib::Response& res) {
        FakeConversionService::Json(
            res, R"({"status":"\u001b]0;owned\u0007\u001b[2J\u001b[31mconverting\r\nFAKE: done\u202e\u009b6n"})");
    };
    struct Case {
        const char* rule;
        Handler upload, query, download;  // empty: the fake's ordinary answer
        std::vector<std::pair<QString, QString>> extra;
        double timeout;  // the overall bound set
        double seconds;  // the bound the tool must end within
        std::vector<std::string> errorHas;
    };
    const Case cases[] = {
        {"a download that trickles on and on", {}, {}, Trickle(), {}, 1, 3, {"timed out", "Download"}},
        {"escape codes in the status", {}, ESCAPES, {}, {}, 1, 3, {"timed out", "converting", "FAKE: done"}},
    };
    // Taken for the failure message only: a value already high before these runs points to an
    // earlier test.
    const long peakBefore = PeakChildMegabytes();
    for (const Case& c : cases) {
        FakeConversionService fake;
        // An empty handler converts to false, which leaves the fake's own answer in place.
        if (c.upload) fake.upload = c.upload;
        if (c.query) fake.query = c.query;
        if (c.download) fake.download = c.download;
        fake.Start();
        auto settings = Settings(c.timeout);
        settings[0].second = QString::fromStdString(fake.Base());
        settings.insert(settings.end(), c.extra.begin(), c.extra.end());
        const auto started = std::chrono::steady_clock::now();
        const ToolRun run = RunTool({Csv()}, dir.Str(), settings);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        EXPECT_EQ(run.exitCode, 1) << c.rule << ": " << run.err;
        // The tool's own bound is 1 second and the test allows 3, which leaves 2 seconds for
        // starting and ending the process.
        EXPECT_LT(seconds, c.seconds) << c.rule;
        EXPECT_TRUE(IsOneCleanLine(run.err)) << c.rule << ": " << run.err;
        for (const std::string& part : c.errorHas) EXPECT_THAT(run.err, HasSubstr(part)) << c.rule;
        EXPECT_EQ(run.out, "") << c.rule;
        EXPECT_TRUE(std::filesystem::is_empty(dir.Path() / "data")) << c.rule << ": no PDF, no temporary file";
    }
    const long peak = PeakChildMegabytes();
    EXPECT_GT(peak, 0) << "no child measured";
    EXPECT_LT(peak, MAX_PEAK_MB) << "the tool's peak memory, in MB (before these runs: " << peakBefore << ")";
}

// One run of the tool, with its peak memory from wait4() as the small runner in between saw it.
struct MeasuredRun {
    int exitCode = -1;  // -1: killed or not ended in time
    std::string out, err;
    long peakMB = 0;
    double seconds = 0;
};

MeasuredRun RunMeasured(const QStringList& arguments, const std::string& home,
                        const std::vector<std::pair<QString, QString>>& environment, double limitSeconds) {
    // The runner gets this path and the time limit as its arguments and leaves the peak here in
    // kilobytes.
    const QString report = QString::fromStdString(home + "/peak");
    const ToolRun tool =
        RunTool(arguments, home, environment, nullptr, {report, QString::number(limitSeconds)});
    MeasuredRun run;
    // 125 is taken as the runner's word for a tool it could not see through to its end. The tool's
    // own codes in these tests are 0, 1 and 2, so the two do not collide.
    run.exitCode = tool.exitCode == 125 ? -1 : tool.exitCode;
    run.out = tool.out;
    run.err = tool.err;
    run.seconds = tool.seconds;
    // If the report is missing or unreadable the peak stays 0, which the caller's check for a peak
    // above 0 turns into a failure.
    std::ifstream(report.toStdString()) >> run.peakMB;
    run.peakMB /= 1024;  // kilobytes on Linux
    return run;
}

struct EndlessCase {
    const char* name;
    EndlessService::Step step;
    int status;
    // Sent as the start of the body before the endless blocks, so that the reply begins like a
    // real one of its type.
    std::string head;
    const char* type;
    const char* maxDownloadMB;  // nullptr: the default bound
    double seconds;             // the bound every run must end within
    std::vector<std::string> errorHas;
};

// GoogleTest finds this by its name and the namespace of EndlessCase, and prints the case by its
// name instead of as raw bytes.
void PrintTo(const EndlessCase& c, std::ostream* out) { *out << c.name; }

class ConvertToolEndlessReply : public ConvertTool, public ::testing::WithParamInterface<EndlessCase> {};

// Many runs in a row, since whether the client keeps up with a fast sender is a matter of timing.
constexpr int ENDLESS_RUNS = 20;

// The bound on one run's peak memory, in MB: under 20 MB is seen in a plain build. A sanitized
// run keeps its quarantine of freed memory small and adds shadow memory (about 35 MB, and
// 160 MB with the default quarantine, are seen).
#ifdef PELORAMA_SANITIZED
constexpr long MAX_RUN_PEAK_MB = 150;
// Keeps the options already set in the environment and adds the smaller quarantine after them.
const std::pair<QString, QString> SANITIZER_SETTING{
    "ASAN_OPTIONS", qEnvironmentVariable("ASAN_OPTIONS") + QStringLiteral(":quarantine_size_mb=16")};
#else
constexpr long MAX_RUN_PEAK_MB = 100;
#endif

TEST_P(ConvertToolEndlessReply, EveryRunEndsWithOneCleanLineWithinItsMemoryAndTimeBounds) {
    const EndlessCase& c = GetParam();
    const EndlessService fake(c.step, c.status, c.head, c.type);
    // The overall bound lies far beyond the size bound, which must end every run well before it.
    auto settings = Settings(60);
    settings[0].second = QString::fromStdString(fake.Base());
    if (c.maxDownloadMB) settings.emplace_back("PELORAMA_CONVERTER_MAX_DOWNLOAD_MB", c.maxDownloadMB);
#ifdef PELORAMA_SANITIZED
    settings.push_back(SANITIZER_SETTING);
#endif
    long largest = 0;
    double slowest = 0;
    int runs = 0;
    for (int n = 0; n < ENDLESS_RUNS; ++n) {
        ++runs;
        // A home of its own for each run means a peak file of its own, so a run that reports
        // nothing cannot pass on the number of the run before.
        const std::string home = (dir.Path() / ("run" + std::to_string(n))).string();
        std::filesystem::create_directories(home);
        // The runner's limit is twice the bound checked below: a run that is merely too slow still
        // ends by itself and shows its time, peak and message.
        const MeasuredRun run = RunMeasured({Csv()}, home, settings, 2 * c.seconds);
        const std::string where = std::string(c.name) + ", run " + std::to_string(n + 1);
        EXPECT_EQ(run.exitCode, 1) << where << ": " << run.err;
        EXPECT_TRUE(IsOneCleanLine(run.err)) << where << ": " << run.err;
        for (const std::string& part : c.errorHas) EXPECT_THAT(run.err, HasSubstr(part)) << where;
        EXPECT_EQ(run.out, "") << where;
        EXPECT_LT(run.seconds, c.seconds) << where;
        EXPECT_GT(run.peakMB, 0) << where << ": no peak measured";
        EXPECT_LT(run.peakMB, MAX_RUN_PEAK_MB) << where << ": the tool's peak memory, in MB";
        // The data folder is shared by all runs, so a file left by any of them is found.
        EXPECT_TRUE(std::filesystem::is_empty(dir.Path() / "data")) << where << ": no PDF, no temporary file";
        largest = std::max(largest, run.peakMB);
        slowest = std::max(slowest, run.seconds);
        // Stops at the first failing run, since twenty slow failures of one case would take
        // minutes and add nothing.
        if (HasFailure()) break;
    }
    std::printf("%s: largest peak %ld MB, slowest run %.2f s over %d runs\n", c.name, largest, slowest, runs);
}

// Each step is tried with an endless good reply and an endless error page. The texts tell the two
// apart: a good reply is given up for its size, while an error must still be reported by its HTTP
// status. The default download bound of 100 MB takes about a hundred blocks from the service,
// hence 30 seconds instead of 15. The last argument turns the case name into the test name, so
// names must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Replies, ConvertToolEndlessReply,
    ::testing::Values(
        EndlessCase{"UploadReply", EndlessService::Step::Upload, 200, R"({"id":")", "application/json", nullptr, 15,
                    {"Upload failed", "larger than 1 MB"}},
        EndlessCase{"UploadErrorBody", EndlessService::Step::Upload, 500, "<html>", "text/html", nullptr, 15,
                    {"Upload failed", "HTTP 500"}},
        // The network client's own reading of a refused key waits for the whole body.
        EndlessCase{"UploadRefusedKeyBody", EndlessService::Step::Upload, 401, "<html>", "text/html", nullptr, 15,
                    {"Upload failed", "HTTP 401", "key was refused"}},
        EndlessCase{"StatusProxyRefusalBody", EndlessService::Step::Query, 407, "<html>", "text/html", nullptr, 15,
                    {"Status query failed", "HTTP 407"}},
        EndlessCase{"StatusReply", EndlessService::Step::Query, 200, R"({"status":")", "application/json", nullptr, 15,
                    {"Status query failed", "larger than 1 MB"}},
        EndlessCase{"StatusErrorBody", EndlessService::Step::Query, 500, "<html>", "text/html", nullptr, 15,
                    {"Status query failed", "HTTP 500"}},
        EndlessCase{"DownloadErrorBody", EndlessService::Step::Download, 503, "<html>", "text/html", nullptr, 15,
                    {"Download failed", "HTTP 503"}},
        EndlessCase{"DownloadOverItsSetting", EndlessService::Step::Download, 200, "%PDF-1.4\n", "application/pdf", "2", 15,
                    {"Download failed", "larger than 2 MB"}},
        EndlessCase{"DownloadOverTheDefaultBound", EndlessService::Step::Download, 200, "%PDF-1.4\n", "application/pdf",
                    nullptr, 30, {"Download failed", "larger than 100 MB"}}),
    [](const ::testing::TestParamInfo<EndlessCase>& info) { return std::string(info.param.name); });

}  // namespace
