// SPDX-License-Identifier: GPL-3.0-or-later
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "FakeConversionService.h"
#include "FileFaults.h"
#include "FileText.h"
#include "LogCapture.h"
#include "TempDir.h"
#include "export/PDFFileBuilder.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using Outcome = ConversionTask::Outcome;

// Runs whole conversions against a local fake service and checks the outcome, the log, the files
// on disk and the requests that arrived. Tests on the Conversion fixture set the service's
// handlers, call Start, then let Convert spin the event loop until the task reports its end. The
// ConverterSettings tests at the end need no service; they check how values are loaded from the
// environment and a settings file, and which ones are refused. Save paths and environment
// variables are shared by the whole process, so tests set or clear those they depend on.
const QString KEY = QStringLiteral("0123456789abcdef0123456789abcdef01234567");
// HTTP Basic authorization with the key as user name and an empty password, hence the colon after
// the key. The text repeats KEY, so the two must change together.
const std::string EXPECTED_AUTHORIZATION =
    "Basic " + QByteArray("0123456789abcdef0123456789abcdef01234567:").toBase64().toStdString();
// The quoted comma and the line ends must reach the service unchanged; the upload is compared with
// this text byte by byte.
const std::string CSV_TEXT = "Rank,Name,Time\n1,\"Doe, J.\",3:02:10\n";

void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// The defaults keep tests short: 0.05 s is the smallest pause the settings accept, and the 3 s
// bound lies below the 5 s that Convert waits, so the task's own timeout comes first.
ConverterSettings SettingsFor(const std::string& base, double pollSeconds = 0.05, double timeoutSeconds = 3.0) {
    ConverterSettings settings;
    settings.baseAddress = QString::fromStdString(base);
    settings.apiKey = KEY;
    settings.pollSeconds = pollSeconds;
    settings.timeoutSeconds = timeoutSeconds;
    return settings;
}

// What a test sees of one conversion. If finished is false, ok, error and outcome keep their
// defaults and say nothing about the task.
struct RunResult {
    bool finished = false;
    bool ok = false;
    std::string error;
    Outcome outcome = Outcome::Running;
    double seconds = 0;
};

// A data folder, an install data folder and a CSV file to convert, fresh for each test.
class Conversion : public ::testing::Test {
protected:
    // Can be called again within a test, as one test below does: existing folders are no error,
    // the CSV is written afresh and both paths are set again.
    void SetUp() override {
        std::filesystem::create_directories(dataDir.Path() / "reports");
        csvFile = dataDir.Path() / "reports" / "report.csv";
        WriteBytes(csvFile, CSV_TEXT);
        CSVFileBuilder::SetSavePath(dataDir.Str());
        PDFFileBuilder::SetInstallDataPath(QString::fromStdString(installDir.Str()));
    }
    // The install path is static and would otherwise still point to this test's folder in the next
    // test.
    void TearDown() override { PDFFileBuilder::SetInstallDataPath({}); }

    // Starts a conversion and waits in the event loop, up to waitMs, for its finished signal.
    // Timers of the calling test keep running meanwhile. The builder lives until the function
    // returns, so the task is asked for its outcome before that.
    RunResult Convert(const ConverterSettings& settings, bool debug = false, int waitMs = 5000) {
        PDFFileBuilder builder(settings);
        QElapsedTimer clock;
        clock.start();
        ConversionTask* task = builder.ConvertCSVToPDFAsync(QString::fromStdString(csvFile.string()),
                                                            CSVFileBuilder::CSVData("results", {"Rank"}), debug);
        EXPECT_FALSE(task->isFinished()) << "the call must return before the conversion has run";
        // The spy is attached after the start, which works because the end is reported later, from
        // the event loop. A signal sent during the call itself would be missed.
        QSignalSpy spy(task, &ConversionTask::finished);
        RunResult run;
        run.finished = spy.wait(waitMs);
        run.seconds = clock.elapsed() / 1000.0;
        if (run.finished) {
            run.ok = spy.at(0).at(0).toBool();
            run.error = spy.at(0).at(1).toString().toStdString();
            run.outcome = task->outcome();
        }
        // A second finished signal in the same run would be an error, as would one that came
        // without ending the wait.
        EXPECT_EQ(spy.count(), run.finished ? 1 : 0);
        return run;
    }

    // The name comes from the "results" passed with the CSV data in Convert, not from report.csv.
    std::filesystem::path DataPdf() const { return dataDir.Path() / "results.pdf"; }

    TempDir dataDir;
    TempDir installDir;
    std::filesystem::path csvFile;
    // Not running until a test calls Start, which leaves time to replace handlers.
    FakeConversionService service;
};

TEST_F(Conversion, PollsPastQueuedStatusesThenDownloadsIntoTheDataFolder) {
    // Queries 0, 1 and 2 answer queued and query 3 succeeds, so four queries are expected below,
    // with three pauses between them.
    service.query = [](int n, httplib::Response& res) {
        if (n < 3)
            FakeConversionService::Json(res, R"({"id":15,"status":"queued","target_files":[]})");
        else
            FakeConversionService::Json(res, R"({"id":15,"status":"successful","target_files":[{"id":7}]})");
    };
    service.Start();
    const std::string pdf = DataPdf().string();
    std::string fileWhenLogged = "(not logged)";
    // Reads the PDF at the moment the export line is logged. If the line came before the file was
    // complete, the text kept here would be missing or short, even though the file looks right at
    // the end.
    LogCapture log([&](const std::string& line) {
        if (line.rfind("File exported to: ", 0) == 0) fileWhenLogged = ReadFile(pdf);
    });

    const RunResult run = Convert(SettingsFor(service.Base()));

    ASSERT_TRUE(run.finished);
    EXPECT_TRUE(run.ok) << run.error;
    EXPECT_EQ(run.outcome, Outcome::Converted);
    EXPECT_THAT(log.Texts(), ElementsAre("[u] 15", "[q] queued", "[q] queued", "[q] queued", "[q] successful",
                                       "File exported to: " + pdf, "Conversion successful!"));
    EXPECT_EQ(ReadFile(pdf), FakeConversionService::PDF_BYTES);
    EXPECT_EQ(fileWhenLogged, FakeConversionService::PDF_BYTES) << "logged before the whole file was in place";
    // Counts the entries directly inside the data folder, without going into reports.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dataDir.Path()), {}), 2)
        << "only reports/ and results.pdf: no temporary file left behind";

    const auto uploads = service.Requests("POST", "/v1/jobs");
    ASSERT_EQ(uploads.size(), 1u);
    ASSERT_EQ(uploads[0].parts.size(), 2u);
    EXPECT_EQ(uploads[0].parts[0].name, "target_format");
    EXPECT_EQ(uploads[0].parts[0].content, "pdf");
    EXPECT_EQ(uploads[0].parts[1].name, "source_file");
    EXPECT_EQ(uploads[0].parts[1].filename, "report.csv") << "the file's own name, not its path";
    EXPECT_EQ(uploads[0].parts[1].content, CSV_TEXT);

    const auto queries = service.Requests("GET", "/v1/jobs/");
    ASSERT_EQ(queries.size(), 4u);
    for (const auto& q : queries) EXPECT_EQ(q.path, "/v1/jobs/15");
    // The pause is set to 50 ms; 5 ms of slack allows for timer rounding and for the time a
    // request takes to arrive.
    for (std::size_t i = 1; i < queries.size(); ++i)
        EXPECT_GE(queries[i].at - queries[i - 1].at, std::chrono::milliseconds(45)) << "no pause before query " << i;
    EXPECT_THAT(service.Requests("GET", "/v1/files/"), ElementsAre(::testing::Field(&FakeConversionService::Request::path,
                                                                                  "/v1/files/7/content")));
    // Covers the upload, the queries and the download alike: the key has to go with each of them.
    for (const auto& r : service.Requests()) EXPECT_EQ(r.authorization, EXPECTED_AUTHORIZATION) << r.path;
}

TEST_F(Conversion, TheCallingThreadKeepsRunningWhileTheServiceIsSlow) {
    service.query = [](int, httplib::Response& res) {
        // Holds back the reply on the server's side, so a client that blocked while waiting would
        // stop the timer below.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        FakeConversionService::Json(res, R"({"status":"successful","target_files":[{"id":7}]})");
    };
    service.Start();
    LogCapture log;
    QTimer frame;
    int frames = 0;
    QObject::connect(&frame, &QTimer::timeout, [&] { ++frames; });
    // A tick every 10 ms gives about 30 ticks during the 300 ms reply. Asking for 15 leaves room
    // for a busy machine but still fails if the loop stands still for that time.
    frame.start(10);
    const RunResult run = Convert(SettingsFor(service.Base()));
    ASSERT_TRUE(run.finished);
    EXPECT_TRUE(run.ok) << run.error;
    EXPECT_GE(frames, 15) << "the event loop stalled while a request was under way";
}

// With debug set, the PDF goes under the install folder instead of the data folder. SetUp makes no
// Export folder there, and the file must still arrive.
TEST_F(Conversion, DebugWritesUnderTheExportFolderOfTheInstallData) {
    service.Start();
    LogCapture log;
    const RunResult run = Convert(SettingsFor(service.Base()), /*debug=*/true);
    ASSERT_TRUE(run.finished);
    EXPECT_TRUE(run.ok) << run.error;
    const auto pdf = installDir.Path() / "Export" / "results.pdf";
    EXPECT_EQ(ReadFile(pdf), FakeConversionService::PDF_BYTES);
    EXPECT_FALSE(std::filesystem::exists(DataPdf()));
    EXPECT_THAT(log.Texts(), ::testing::Contains("File exported to: " + pdf.string()));
}

// Keeps two results apart: ok tells whether the exchange with the service worked, outcome what
// became of the job. A job the service reports as failed gives ok true with JobFailed, and no
// download is tried.
TEST_F(Conversion, FailedJobCompletesWithoutAFile) {
    service.query = [](int n, httplib::Response& res) {
        FakeConversionService::Json(res, n == 0 ? R"({"status":"converting"})" : R"({"status":"failed"})");
    };
    service.Start();
    LogCapture log;
    const RunResult run = Convert(SettingsFor(service.Base()));
    ASSERT_TRUE(run.finished);
    EXPECT_TRUE(run.ok) << "the service answered; the task itself did not fail";
    EXPECT_EQ(run.outcome, Outcome::JobFailed);
    EXPECT_THAT(log.Texts(), ElementsAre("[u] 15", "[q] converting", "[q] failed", "Conversion failed!"));
    EXPECT_FALSE(std::filesystem::exists(DataPdf()));
    EXPECT_TRUE(service.Requests("GET", "/v1/files/").empty());
}

// Breaks the conversion at one point per case and checks that it stops there. The request count
// shows where: 1 for a fault in the upload, 2 for one in the first query, 3 for one in the
// download. A higher count would mean a retry or a further step after the fault.
TEST_F(Conversion, EveryFaultEndsAtOnceWithAnErrorNamingTheStep) {
    using Res = httplib::Response;
    struct Case {
        const char* rule;
        std::function<void(FakeConversionService&)> arrange;
        std::vector<std::string> errorHas;
        std::size_t requests;  // how many reached the service in all
        std::optional<std::size_t> diskRoom = std::nullopt;  // bytes left on the disk, when it runs full
    };
    // Builds a handler with a fixed reply. Body and status are captured by value because the
    // handler is called long after this function has returned.
    auto json = [](const std::string& body, int status = 200) {
        return [=](int, Res& res) { FakeConversionService::Json(res, body, status); };
    };
    // The last case leaves 10 bytes of room for a PDF of 44 bytes, so the service answers normally
    // and it is the writing that fails.
    const Case cases[] = {
        {"refused key on upload",
         [&](FakeConversionService& s) {
             s.upload = [](int, Res& res) {
                 res.set_header("WWW-Authenticate", "Basic realm=\"api\"");
                 FakeConversionService::Json(res, R"({"errors":[{"code":10}]})", 401);
             };
         },
         {"Upload failed", "401", "key was refused"}, 1},
        {"server error on a status query", [&](FakeConversionService& s) { s.query = json("{}", 500); },
         {"Status query failed", "500"}, 2},
        {"unknown job", [&](FakeConversionService& s) { s.query = json(R"({"errors":[]})", 404); },
         {"Status query failed", "404"}, 2},
        {"server error on the download", [&](FakeConversionService& s) { s.download = json("oops", 500); },
         {"Download failed", "500"}, 3},
        {"download cut off half way",
         [&](FakeConversionService& s) {
             s.download = [](int, Res& res) {
                 // Announces 1000 bytes, writes 23 at offset 0, and returns false when asked for
                 // more at offset 23. The connection then ends with 977 bytes missing, which the
                 // client must not take for a complete file.
                 res.set_content_provider(1000, "application/pdf", [](size_t offset, size_t, httplib::DataSink& sink) {
                     if (offset > 0) return false;
                     sink.write("%PDF-1.4 only the start", 23);
                     return true;
                 });
             };
         },
         {"Download failed"}, 3},
        {"upload reply that is not JSON", [&](FakeConversionService& s) { s.upload = json("<html>busy</html>"); },
         {"Upload failed", "not a JSON object"}, 1},
        {"status reply that is not JSON", [&](FakeConversionService& s) { s.query = json(R"({"status":)"); },
         {"Status query failed", "not a JSON object"}, 2},
        {"status reply that is a JSON array", [&](FakeConversionService& s) { s.query = json("[]"); },
         {"Status query failed", "not a JSON object"}, 2},
        {"upload reply without a job id", [&](FakeConversionService& s) { s.upload = json(R"({"status":"ok"})"); },
         {"Upload failed", "no job id"}, 1},
        {"successful job without a converted file",
         [&](FakeConversionService& s) { s.query = json(R"({"status":"successful"})"); },
         {"Status query failed", "no converted file"}, 2},
        {"the disk runs full during the download", [&](FakeConversionService&) {},
         {"Download failed: cannot write " + DataPdf().string() + ": No space left on device"}, 3, 10},
    };
    for (const Case& c : cases) {
        // A fresh service for each case, so that a replaced handler or a request count does not
        // carry over into the next.
        FakeConversionService fake;
        c.arrange(fake);
        fake.Start();
        // An earlier export is in place before the run, which shows whether a failed download
        // damages or replaces it. The folder is listed after this write, so the old file belongs
        // to the expected entries.
        WriteBytes(DataPdf(), "the previous PDF");
        const auto entriesBefore = FolderEntries(dataDir.Path());
        LogCapture log;
        std::optional<TinyDisk> disk;
        // The small disk is set up after the test's own writes and removed before the checks, so
        // that it affects the conversion alone.
        if (c.diskRoom) disk.emplace(*c.diskRoom);
        const RunResult run = Convert(SettingsFor(fake.Base()));
        disk.reset();
        ASSERT_TRUE(run.finished) << c.rule;
        EXPECT_FALSE(run.ok) << c.rule;
        EXPECT_EQ(run.outcome, Outcome::Error) << c.rule;
        for (const std::string& part : c.errorHas) EXPECT_THAT(run.error, HasSubstr(part)) << c.rule;
        EXPECT_THAT(run.error, Not(HasSubstr(KEY.toStdString()))) << c.rule;
        // Well below the 3 s timeout of the settings: the fault itself must end the task, not the
        // bound.
        EXPECT_LT(run.seconds, 2.0) << c.rule;
        QTest::qWait(100);  // nothing more may be sent after the end
        EXPECT_EQ(fake.Requests().size(), c.requests) << c.rule;
        EXPECT_EQ(ReadFile(DataPdf()), "the previous PDF") << c.rule << ": the old file must stay whole";
        EXPECT_EQ(FolderEntries(dataDir.Path()), entriesBefore) << c.rule << ": no temporary file left behind";
        for (const std::string& line : log.Texts()) {
            EXPECT_THAT(line, Not(HasSubstr("File exported to: "))) << c.rule;
            EXPECT_THAT(line, Not(HasSubstr("Conversion successful!"))) << c.rule;
        }
    }
}

// The service keeps answering, so no single request fails; what ends the task is the bound on the
// conversion as a whole. The error also names the last status seen.
TEST_F(Conversion, AJobThatNeverFinishesEndsAtTheBound) {
    service.query = [](int, httplib::Response& res) { FakeConversionService::Json(res, R"({"status":"converting"})"); };
    service.Start();
    LogCapture log;
    const RunResult run = Convert(SettingsFor(service.Base(), /*poll=*/0.05, /*timeout=*/1.0));
    ASSERT_TRUE(run.finished);
    EXPECT_FALSE(run.ok);
    EXPECT_THAT(run.error, HasSubstr("timed out"));
    EXPECT_THAT(run.error, HasSubstr("converting"));
    EXPECT_GE(run.seconds, 0.9);
    EXPECT_LT(run.seconds, 2.0);
    // A query sent just before the bound may reach the service a moment after the end: let it
    // arrive, then no further one may follow (polling on would add one every 50 ms).
    QTest::qWait(100);
    const std::size_t queries = service.Requests("GET", "/v1/jobs/").size();
    EXPECT_GE(queries, 2u);
    // One second at a pause of 50 ms gives about 20 queries; 22 allows for the first one and one
    // at the edge.
    EXPECT_LE(queries, 22u) << "queries must pause between each other";
    // If polling went on, 300 ms would add about six queries.
    QTest::qWait(300);
    EXPECT_EQ(service.Requests("GET", "/v1/jobs/").size(), queries) << "polling went on after the timeout";
}

// Takes its port from a service that was started and then destroyed, so the number is valid but
// nobody listens there any more.
TEST_F(Conversion, ConnectionRefusedEndsTheUpload) {
    int closedPort = 0;
    {
        FakeConversionService gone;
        gone.Start();
        closedPort = gone.Port();
    }
    LogCapture log;
    const RunResult run = Convert(SettingsFor("http://127.0.0.1:" + std::to_string(closedPort)));
    ASSERT_TRUE(run.finished);
    EXPECT_FALSE(run.ok);
    EXPECT_THAT(run.error, HasSubstr("Upload failed"));
    EXPECT_THAT(run.error, HasSubstr("refused"));
    // The log stays empty because no job id was ever received.
    EXPECT_TRUE(log.lines.empty());
}

// Two services on different ports of the same address count as different origins. The redirect
// must be followed and the file fetched, but the authorization header must stay behind.
TEST_F(Conversion, KeyStaysWithTheServiceAcrossARedirect) {
    FakeConversionService storage;
    storage.other = [](int, httplib::Response& res) { res.set_content("%PDF from storage", "application/pdf"); };
    storage.Start();
    service.download = [&](int, httplib::Response& res) {
        res.status = 302;
        // storage is already running here, so Base() holds its real port.
        res.set_header("Location", storage.Base() + "/other/results.pdf");
    };
    service.Start();
    const RunResult run = Convert(SettingsFor(service.Base()));
    ASSERT_TRUE(run.finished);
    EXPECT_TRUE(run.ok) << run.error;
    EXPECT_EQ(ReadFile(DataPdf()), "%PDF from storage");
    const auto fetched = storage.Requests("GET", "/other/");
    ASSERT_EQ(fetched.size(), 1u);
    EXPECT_EQ(fetched[0].authorization, "") << "the key went to another origin";
}

// Input that cannot work must be caught before the first request goes out. The task still ends in
// the usual way, through finished with an error, so callers need no second path for such cases.
TEST_F(Conversion, NothingIsSentWithUnusableInput) {
    // Comes before the table, because the settings in it use Base(), which has no usable port
    // until the service runs.
    service.Start();
    // The settings are made along with the table, while arrange runs later, once SetUp has
    // restored the files and paths.
    struct Case { const char* rule; ConverterSettings settings; std::function<void()> arrange; std::string errorHas; };
    const Case cases[] = {
        {"plain http to another machine", SettingsFor("http://example.invalid"), [] {}, "https"},
        {"no key", [&] { auto s = SettingsFor(service.Base()); s.apiKey.clear(); return s; }(), [] {}, "account key"},
        {"missing CSV file", SettingsFor(service.Base()), [&] { std::filesystem::remove(csvFile); }, "Upload failed: cannot read"},
        {"data folder never set", SettingsFor(service.Base()), [] { CSVFileBuilder::SetSavePath(""); }, "data folder"},
    };
    for (const Case& c : cases) {
        // Undoes what the case before it did: one removes the CSV file and another empties the
        // save path.
        SetUp();
        c.arrange();
        LogCapture log;
        const RunResult run = Convert(c.settings);
        ASSERT_TRUE(run.finished) << c.rule;
        EXPECT_FALSE(run.ok) << c.rule;
        EXPECT_THAT(run.error, HasSubstr(c.errorHas)) << c.rule;
        EXPECT_TRUE(log.lines.empty()) << c.rule;
    }
    EXPECT_TRUE(service.Requests().empty());
}

TEST(ConverterSettings, OnlyHttpsOrThisMachine) {
    struct Case { const char* address; bool allowed; };
    const Case cases[] = {
        {"https://sandbox.example.com", true}, {"https://sandbox.example.com:8443/base", true},
        {"http://127.0.0.1:8080", true},       {"http://localhost:9000", true},
        {"http://[::1]:9000", true},           {"http://sandbox.example.com", false},
        {"http://10.0.0.1", false},            {"ftp://127.0.0.1", false},
        {"sandbox.example.com", false},        {"", false},
        {"https://user:pw@sandbox.example.com", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ConverterSettings::IsAllowedBaseAddress(QUrl(QString::fromLatin1(c.address))), c.allowed) << c.address;
}

// Checks the order of sources: a variable in the environment wins over the settings file, and the
// file wins over the default. Without either there is no key, and the settings report a problem.
TEST(ConverterSettings, EnvironmentOverTheSettingsFileAndNoBuiltInKey) {
    TempDir dir;
    const QString ini = QString::fromStdString((dir.Path() / "pelorama.ini").string());
    {
        // The inner scope destroys this writer, which saves the values to disk before the file is
        // opened again for reading.
        QSettings file(ini, QSettings::IniFormat);
        file.setValue("converter/url", "https://from-file.example.com");
        file.setValue("converter/key", KEY);
        file.setValue("converter/pollSeconds", "2.5");
    }
    const QSettings file(ini, QSettings::IniFormat);
    const char* names[] = {"PELORAMA_CONVERTER_URL", "PELORAMA_CONVERTER_KEY", "PELORAMA_CONVERTER_POLL_SECONDS",
                           "PELORAMA_CONVERTER_TIMEOUT_SECONDS", "PELORAMA_CONVERTER_MAX_DOWNLOAD_MB"};
    // Clears values from the environment the tests were started in, which would otherwise win over
    // the file.
    for (const char* name : names) qunsetenv(name);

    ConverterSettings fromFile = ConverterSettings::Load(file);
    EXPECT_EQ(fromFile.baseAddress, "https://from-file.example.com");
    EXPECT_EQ(fromFile.apiKey, KEY);
    EXPECT_EQ(fromFile.pollSeconds, 2.5);
    EXPECT_EQ(fromFile.timeoutSeconds, 120.0) << "default bound";
    EXPECT_EQ(fromFile.maxDownloadMB, 100) << "default bound on the converted file";
    EXPECT_EQ(fromFile.Problem(), "");

    // Sets two of the five variables, so the key must still come from the file for Problem() to
    // stay empty.
    qputenv("PELORAMA_CONVERTER_URL", "http://127.0.0.1:4000");
    qputenv("PELORAMA_CONVERTER_TIMEOUT_SECONDS", "1.5");
    ConverterSettings fromEnvironment = ConverterSettings::Load(file);
    EXPECT_EQ(fromEnvironment.baseAddress, "http://127.0.0.1:4000");
    EXPECT_EQ(fromEnvironment.timeoutSeconds, 1.5);
    EXPECT_EQ(fromEnvironment.Problem(), "");

    // The file holds a valid 2.5 for this setting, yet the bad variable is reported rather than
    // passed over in favour of the file.
    qputenv("PELORAMA_CONVERTER_POLL_SECONDS", "soon");
    EXPECT_THAT(ConverterSettings::Load(file).Problem().toStdString(), HasSubstr("PELORAMA_CONVERTER_POLL_SECONDS"));
    for (const char* name : names) qunsetenv(name);

    const QSettings empty(QString::fromStdString((dir.Path() / "empty.ini").string()), QSettings::IniFormat);
    ConverterSettings none = ConverterSettings::Load(empty);
    EXPECT_TRUE(none.apiKey.isEmpty());
    EXPECT_THAT(none.Problem().toStdString(), HasSubstr("PELORAMA_CONVERTER_URL"));
    // Problems are reported one at a time, address first: once that is filled in, the missing key
    // is named.
    none.baseAddress = "https://sandbox.example.com";
    EXPECT_THAT(none.Problem().toStdString(), HasSubstr("PELORAMA_CONVERTER_KEY"));
    // Plain http to another machine makes these settings invalid while they hold a real key, and
    // the message must not show it.
    fromFile.baseAddress = "http://sandbox.example.com";
    EXPECT_THAT(fromFile.Problem().toStdString(), Not(HasSubstr(KEY.toStdString())));
}

// Tests both ends of each range and values just outside: 0.05 to 60 s for the pause, 1 to 3600 s
// for the timeout, 1 to 4096 whole MB for the download. A refusal must name the variable, quote
// the value as it was written and state the range.
TEST(ConverterSettings, NumbersOutsideTheirRangeAreRefusedByName) {
    TempDir dir;
    const QSettings empty(QString::fromStdString((dir.Path() / "empty.ini").string()), QSettings::IniFormat);
    const char* POLL = "PELORAMA_CONVERTER_POLL_SECONDS";
    const char* TIMEOUT = "PELORAMA_CONVERTER_TIMEOUT_SECONDS";
    const char* DOWNLOAD = "PELORAMA_CONVERTER_MAX_DOWNLOAD_MB";
    // Compares pointers, not text. That works because the table below uses these same three
    // pointers; a name written there as a new literal could fall through to the download size.
    const auto valueOf = [&](const ConverterSettings& s, const char* name) {
        return name == POLL ? s.pollSeconds : name == TIMEOUT ? s.timeoutSeconds : double(s.maxDownloadMB);
    };
    struct Case { const char* name; const char* value; bool accepted; };
    // Some values are refused for more than their size: nan and inf parse as numbers but fit no
    // range, 1e309 is too large for a double, and 2.5 is no whole number of megabytes.
    const Case cases[] = {
        {POLL, "0.05", true},     {POLL, "60", true},          {POLL, "0.04", false},   {POLL, "61", false},
        {POLL, "0", false},       {POLL, "-1", false},         {POLL, "nan", false},    {POLL, "inf", false},
        {TIMEOUT, "1", true},     {TIMEOUT, "3600", true},     {TIMEOUT, "0.5", false}, {TIMEOUT, "3601", false},
        {TIMEOUT, "3000000", false}, {TIMEOUT, "1e309", false}, {TIMEOUT, "soon", false},
        {DOWNLOAD, "1", true},    {DOWNLOAD, "4096", true},    {DOWNLOAD, "0", false},  {DOWNLOAD, "4097", false},
        {DOWNLOAD, "2.5", false}, {DOWNLOAD, "1e12", false},   {DOWNLOAD, "-5", false},
    };
    for (const Case& c : cases) {
        // Removes the variable set by the case before, so that just one of the three numbers
        // differs from its default.
        for (const char* name : {POLL, TIMEOUT, DOWNLOAD}) qunsetenv(name);
        qputenv("PELORAMA_CONVERTER_URL", "http://127.0.0.1:4000");
        qputenv("PELORAMA_CONVERTER_KEY", KEY.toUtf8());
        qputenv(c.name, c.value);
        const ConverterSettings settings = ConverterSettings::Load(empty);
        const std::string rule = std::string(c.name) + "=" + c.value;
        if (c.accepted) {
            EXPECT_EQ(settings.Problem(), "") << rule;
            // An accepted value must be taken over exactly, not rounded or moved into the range.
            EXPECT_EQ(valueOf(settings, c.name), QByteArray(c.value).toDouble()) << rule;
        } else {
            const std::string problem = settings.Problem().toStdString();
            EXPECT_THAT(problem, HasSubstr(c.name)) << rule;
            EXPECT_THAT(problem, HasSubstr(std::string("\"") + c.value + "\"")) << rule;
            EXPECT_THAT(problem, ::testing::ContainsRegex("from [0-9.]+ to [0-9]+")) << rule;
        }
    }
    // Later tests in the same process would otherwise load these values.
    for (const char* name : {"PELORAMA_CONVERTER_URL", "PELORAMA_CONVERTER_KEY", POLL, TIMEOUT, DOWNLOAD}) qunsetenv(name);

    // Values set in code are held to the same ranges.
    struct Direct { const char* rule; std::function<void(ConverterSettings&)> set; std::string problemHas; };
    // 3e6 seconds are 3,000,000,000 ms, more than the 2,147,483,647 that a 32-bit signed count of
    // milliseconds can hold.
    const Direct direct[] = {
        {"a pause too short to be polite", [](ConverterSettings& s) { s.pollSeconds = 0.001; }, "pause"},
        {"a bound the timer cannot hold", [](ConverterSettings& s) { s.timeoutSeconds = 3e6; }, "bound on a conversion"},
        {"no room for any file", [](ConverterSettings& s) { s.maxDownloadMB = 0; }, "converted file"},
    };
    for (const Direct& d : direct) {
        ConverterSettings settings = SettingsFor("http://127.0.0.1:4000");
        // The settings are valid before the change, so the problem found afterwards comes from
        // that one value.
        EXPECT_EQ(settings.Problem(), "") << d.rule;
        d.set(settings);
        EXPECT_THAT(settings.Problem().toStdString(), HasSubstr(d.problemHas)) << d.rule;
    }
}

}  // namespace
