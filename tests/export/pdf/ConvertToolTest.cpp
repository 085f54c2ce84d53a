/*
 * Runs the built pelorama-convert program as a child process against a FakeConversionService and
 * judges it from outside: exit code, both output streams, the files left in the data folder, time
 * and memory. RunTool builds the environment that carries the settings, and the fixture supplies a
 * folder, an input file and working settings. Success exits 0 and prints the PDF's path; a failed
 * conversion exits 1 and bad arguments or settings exit 2, each with one line on the error stream.
 * Handlers are put on a fake before Start, and its address is used after it.
 */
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

#include "FakeConversionService.h"
#include "TempDir.h"

namespace {

using ::testing::HasSubstr;

struct ToolRun {
    // Stays -1 when the tool did not start, did not end in time or crashed, so such a run cannot
    // pass for one of the expected codes 0, 1 and 2.
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs build/bin/pelorama-convert with the converter settings given, in a clean environment
// with an empty settings file (HOME and XDG_CONFIG_HOME point into `home`).
ToolRun RunTool(const QStringList& arguments, const std::string& home,
                const std::vector<std::pair<QString, QString>>& environment,
                std::function<void()> inChild = nullptr) {
    // The rest of the system environment is kept so that the program can start as usual. The
    // converter variables are removed, or the settings of whoever runs the tests would leak into
    // the cases.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"PELORAMA_CONVERTER_URL", "PELORAMA_CONVERTER_KEY", "PELORAMA_CONVERTER_POLL_SECONDS",
                             "PELORAMA_CONVERTER_TIMEOUT_SECONDS", "PELORAMA_CONVERTER_MAX_DOWNLOAD_MB", "PELORAMA_DATA_DIR"})
        env.remove(QString::fromLatin1(name));
    env.insert("HOME", QString::fromStdString(home));
    env.insert("XDG_CONFIG_HOME", QString::fromStdString(home + "/config"));
    // Inserted last and in order, so a pair given here overrides what was set above, and a later
    // pair overrides an earlier one of the same name.
    for (const auto& [name, value] : environment) env.insert(name, value);

    QProcess tool;
    tool.setProcessEnvironment(env);
    // The modifier runs in the child before the tool's program is loaded, so limits set in it bind
    // the tool and not the test process.
    if (inChild) tool.setChildProcessModifier(inChild);
    tool.start(QStringLiteral(PELORAMA_BINARY_DIR "/bin/pelorama-convert"), arguments);
    ToolRun run;
    // The limit is 30 seconds. After the kill, the second wait lets the process end before the
    // QProcess is destroyed; the run returned has code -1 and no output.
    if (!tool.waitForFinished(30000)) {
        tool.kill();
        tool.waitForFinished();
        return run;
    }
    // An exit code means nothing after a crash, so it is replaced by -1.
    run.exitCode = tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
    run.out = tool.readAllStandardOutput().toStdString();
    run.err = tool.readAllStandardError().toStdString();
    return run;
}

// Counts line feeds, so a last line without one is not counted.
int LineCount(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

// One line ending in a line feed, of a length a terminal shows, with no control character
// (an escape sequence included) before the line feed.
bool IsOneCleanLine(const std::string& text) {
    // The empty check must come first, because back() on an empty string is undefined.
    if (text.empty() || text.back() != '\n' || text.size() > 1500) return false;
    // The range stops before the final line feed, which would itself count as a control character.
    // The cast matters where char is signed: bytes of accented letters would be negative there and
    // fall below 0x20.
    return std::none_of(text.begin(), text.end() - 1,
                        [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

// GoogleTest builds a new fixture for each test, so folder, input file and service are not shared
// between tests. The service is not started here, which leaves a test free to set its handlers
// first.
class ConvertTool : public ::testing::Test {
protected:
    void SetUp() override {
        csvFile = (dir.Path() / "report.csv").string();
        // The temporary stream closes at the end of this statement, so the content is on disk
        // before a tool reads it.
        std::ofstream(csvFile) << "Rank,Name\n1,Doe\n";
        // The folder must exist beforehand, because tests that expect no output call is_empty on
        // it, and that throws for a missing path.
        std::filesystem::create_directories(dir.Path() / "data");
    }
    // The order matters: tests replace the address as element 0 and erase the key as element 1.
    // The pause of 0.05 seconds is the shortest the tool accepts and keeps the runs short.
    std::vector<std::pair<QString, QString>> Settings(double timeoutSeconds = 3) const {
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
        // The old pair is removed and the new one appended, so each name occurs once, but a
        // changed setting moves to the end of the list.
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
    // The PDF takes the input's base name and goes to the data folder, not beside the input:
    // report.csv gives data/report.pdf.
    const std::string pdf = (dir.Path() / "data" / "report.pdf").string();
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, pdf + "\n");
    EXPECT_TRUE(std::filesystem::exists(pdf));
    // Exactly one job may be created; ASSERT also protects the index in the next line.
    ASSERT_EQ(service.Requests("POST", "/v1/jobs").size(), 1u);
    EXPECT_EQ(service.Requests("POST", "/v1/jobs")[0].parts.at(1).filename, "report.csv");
}

TEST_F(ConvertTool, TheDebugCopyGoesToTheExportFolderOfTheDataFolderNotBesideTheTool) {
    service.Start();
    const std::filesystem::path besideTool = PELORAMA_BINARY_DIR "/bin/Export/report.pdf";
    // The build folder outlives the test and may already hold such a file. Its presence and time
    // are noted before the run, so that only a file written by this run fails the check.
    const bool wasBesideTool = std::filesystem::exists(besideTool);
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
    // `query` answers the status requests, `extra` is added to the command line and `timeout` is
    // the overall bound in seconds. The job that never ends gets 1 second, because that bound is
    // what has to stop it.
    struct Case { const char* rule; FakeConversionService::Handler query; QStringList extra; double timeout; std::string errorHas; };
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
        // Each case has its own fake with its own handler, so the address of the fixture's
        // service, which is not started here, is replaced.
        settings[0].second = QString::fromStdString(fake.Base());
        const ToolRun run = RunTool(QStringList{Csv()} + c.extra, dir.Str(), settings);
        EXPECT_EQ(run.exitCode, 1) << c.rule;
        EXPECT_EQ(LineCount(run.err), 1) << c.rule << ": " << run.err;
        EXPECT_THAT(run.err, HasSubstr(c.errorHas)) << c.rule;
        // The output stream is for the PDF's path alone, so a caller reading it gets nothing from
        // a failed run.
        EXPECT_EQ(run.out, "") << c.rule;
        EXPECT_FALSE(std::filesystem::exists(dir.Path() / "data" / "report.pdf")) << c.rule;
    }
}

TEST_F(ConvertTool, AFileSizeLimitHitDuringTheDownloadIsReportedWithItsReason) {
    // The body is 1 MB, 16 times the limit set below, so writing fails in the middle of the
    // download.
    service.download = [](int, httplib::Response& res) {
        res.set_content(std::string(1024 * 1024, 'p'), "application/pdf");
    };
    service.Start();
    // The system refuses to let the tool's files grow past 64 KB, as a full disk would.
    const ToolRun run = RunTool({Csv()}, dir.Str(), Settings(), [] {
        // By default this signal ends the process. Ignored, it lets the write fail with EFBIG,
        // which the tool can report. Both the ignored signal and the limit carry over when the
        // tool's program is loaded.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{64 * 1024, 64 * 1024};
        setrlimit(RLIMIT_FSIZE, &limit);
    });
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_TRUE(IsOneCleanLine(run.err)) << run.err;
    // The reason is taken from strerror, so the expected text follows the system's own wording.
    EXPECT_THAT(run.err, HasSubstr("Download failed: cannot write " + (dir.Path() / "data" / "report.pdf").string() +
                                   ": " + std::strerror(EFBIG)));
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path() / "data")) << "no PDF, no temporary file";
}

TEST_F(ConvertTool, BadArgumentsOrMissingSettingsExitTwo) {
    service.Start();
    auto noKey = Settings();
    // Element 1 is the key.
    noKey.erase(noKey.begin() + 1);
    auto plainHttp = Settings();
    plainHttp[0].second = "http://converter.example.com";
    // `env` is the complete list of settings for the run, so {} means that none are given.
    struct Case { const char* rule; QStringList arguments; std::vector<std::pair<QString, QString>> env; std::string errorHas; };
    // The overflow case asks for 3000000 seconds, which is 3000000000 milliseconds and more than
    // the 2147483647 a signed 32-bit integer holds. The setting with an escape code must still be
    // quoted in the message, but without the escape character: "[2Jsoon" remains.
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
    // The service was running throughout, so an empty list shows that arguments and settings are
    // checked before anything is sent.
    EXPECT_TRUE(service.Requests().empty());
}

// Replies that never end: `head` once, then `filler` for as long as the client reads.
FakeConversionService::Handler Endless(int status, std::string head, char filler, const char* type = "application/json") {
    // Captured by copy, because the handler is called long after the arguments of Endless are
    // gone.
    return [=](int, httplib::Response& res) {
        res.status = status;
        // The library calls the provider again and again until it returns false, which happens
        // here once the client has stopped reading and the write fails.
        res.set_chunked_content_provider(type, [head, filler](size_t offset, httplib::DataSink& sink) {
            static const std::string block(64 * 1024, filler);
            // The offset counts the bytes already passed on, so it is 0 only at the first call.
            // The JSON heads open a string that is never closed, so the reply does not become
            // complete however much is read.
            const std::string& next = offset == 0 ? head : block;
            return sink.write(next.data(), next.size());
        });
    };
}

// A download that never ends, a few bytes at a time.
FakeConversionService::Handler Trickle() {
    return [](int, httplib::Response& res) {
        res.set_chunked_content_provider("application/pdf", [](size_t, httplib::DataSink& sink) {
            // At most 9 bytes every 20 milliseconds is about 450 bytes a second, far too slow to
            // reach a size bound, yet steady enough that the connection is not idle. Only the
            // bound on the whole conversion can end it.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            return sink.write("%PDF-1.4 ", 9);
        });
    };
}

// The tool's peak memory bound, in MB: about 50 MB is seen in a plain build; AddressSanitizer's
// quarantine of freed memory (256 MB) and shadow memory come on top in a sanitized one.
#ifdef PELORAMA_SANITIZED
constexpr long MAX_PEAK_MB = 1024;
#else
constexpr long MAX_PEAK_MB = 300;
#endif

long PeakChildMegabytes() {
    rusage usage{};
    // Covers children that have ended and been waited for. The figure is that of the largest
    // child, not a sum, and it never falls while the test process lives.
    getrusage(RUSAGE_CHILDREN, &usage);
    return usage.ru_maxrss / 1024;  // kilobytes on Linux
}

TEST_F(ConvertTool, AHostileServiceGetsOneCleanLineWithinTheBoundsAndNoFile) {
    using Handler = FakeConversionService::Handler;
    // JSON escapes carry the control characters, so the reply parses and they appear only in the
    // decoded status. The status does not end the job, so the tool polls until its bound and then
    // has to show this text in its error, with both parts of the broken line on one line.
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
    // Where a size bound must end the conversion, the overall bound is set far beyond it, and
    // the run must end well before it (a slow, loaded or sanitized build still reads 1 MB in
    // seconds, not tens of them).
    const double BY_SIZE = 30;
    // In the size cases a tool that ignored the size bound would run for 30 seconds and miss the
    // 15 allowed. The download up to the default 100 MB gets twice both times, 60 and 30. The last
    // two cases must end by time instead: 1 second is set and 3 are allowed, which leaves room for
    // starting and stopping the tool.
    const Case cases[] = {
        {"an endless upload reply", Endless(200, R"({"id":")", 'x'), {}, {}, {}, BY_SIZE, 15,
         {"Upload failed", "larger than 1 MB"}},
        {"an endless status reply", {}, Endless(200, R"({"status":")", 'q'), {}, {}, BY_SIZE, 15,
         {"Status query failed", "larger than 1 MB"}},
        {"an endless error body", {}, Endless(500, "<html>", 'e', "text/html"), {}, {}, BY_SIZE, 15,
         {"Status query failed", "HTTP 500"}},
        {"an endless error body on the download", {}, {}, Endless(503, "<html>", 'e', "text/html"), {}, BY_SIZE, 15,
         {"Download failed", "HTTP 503"}},
        {"an endless download over its setting", {}, {}, Endless(200, "%PDF-1.4\n", 'p', "application/pdf"),
         {{"PELORAMA_CONVERTER_MAX_DOWNLOAD_MB", "2"}}, BY_SIZE, 15, {"Download failed", "larger than 2 MB"}},
        {"an endless download over the default bound", {}, {}, Endless(200, "%PDF-1.4\n", 'p', "application/pdf"), {},
         BY_SIZE * 2, 30, {"Download failed", "larger than 100 MB"}},
        {"a download that trickles on and on", {}, {}, Trickle(), {}, 1, 3, {"timed out", "Download"}},
        {"escape codes in the status", {}, ESCAPES, {}, {}, 1, 3, {"timed out", "converting", "FAKE: done"}},
    };
    // Children of earlier tests in this process count as well, so the value from before is printed
    // to show whether these runs raised the peak.
    const long peakBefore = PeakChildMegabytes();
    for (const Case& c : cases) {
        FakeConversionService fake;
        // An empty handler tests as false and leaves the fake's ordinary answer in place; a
        // download case needs those answers for the upload and the query to get as far as the
        // download.
        if (c.upload) fake.upload = c.upload;
        if (c.query) fake.query = c.query;
        if (c.download) fake.download = c.download;
        fake.Start();
        auto settings = Settings(c.timeout);
        settings[0].second = QString::fromStdString(fake.Base());
        // Appended after the ordinary settings, so RunTool would let an extra value override one
        // of the same name.
        settings.insert(settings.end(), c.extra.begin(), c.extra.end());
        // A steady clock is not moved by changes to the system time. The span includes starting
        // the process.
        const auto started = std::chrono::steady_clock::now();
        const ToolRun run = RunTool({Csv()}, dir.Str(), settings);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        EXPECT_EQ(run.exitCode, 1) << c.rule << ": " << run.err;
        EXPECT_LT(seconds, c.seconds) << c.rule;
        EXPECT_TRUE(IsOneCleanLine(run.err)) << c.rule << ": " << run.err;
        for (const std::string& part : c.errorHas) EXPECT_THAT(run.err, HasSubstr(part)) << c.rule;
        EXPECT_EQ(run.out, "") << c.rule;
        // The cases share one data folder, so a file left by one would fail those after it too;
        // the first failure is the one to look at.
        EXPECT_TRUE(std::filesystem::is_empty(dir.Path() / "data")) << c.rule << ": no PDF, no temporary file";
    }
    const long peak = PeakChildMegabytes();
    // A peak of 0 would pass the upper bound without anything having been measured.
    EXPECT_GT(peak, 0) << "no child measured";
    EXPECT_LT(peak, MAX_PEAK_MB) << "the tool's peak memory, in MB (before these runs: " << peakBefore << ")";
}

}  // namespace
