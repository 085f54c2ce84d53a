#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <filesystem>
#include <fstream>
#include <string>

#include "FakeConversionService.h"
#include "TempDir.h"

namespace {

using ::testing::HasSubstr;

struct ToolRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs build/bin/pelorama-convert with the converter settings given, in a clean environment
// with an empty settings file (HOME and XDG_CONFIG_HOME point into `home`).
ToolRun RunTool(const QStringList& arguments, const std::string& home,
                const std::vector<std::pair<QString, QString>>& environment) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"PELORAMA_CONVERTER_URL", "PELORAMA_CONVERTER_KEY", "PELORAMA_CONVERTER_POLL_SECONDS",
                             "PELORAMA_CONVERTER_TIMEOUT_SECONDS", "PELORAMA_DATA_DIR"})
        env.remove(QString::fromLatin1(name));
    env.insert("HOME", QString::fromStdString(home));
    env.insert("XDG_CONFIG_HOME", QString::fromStdString(home + "/config"));
    for (const auto& [name, value] : environment) env.insert(name, value);

    QProcess tool;
    tool.setProcessEnvironment(env);
    tool.start(QStringLiteral(PELORAMA_BINARY_DIR "/bin/pelorama-convert"), arguments);
    ToolRun run;
    if (!tool.waitForFinished(10000)) {
        tool.kill();
        tool.waitForFinished();
        return run;
    }
    run.exitCode = tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
    run.out = tool.readAllStandardOutput().toStdString();
    run.err = tool.readAllStandardError().toStdString();
    return run;
}

int LineCount(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

class ConvertTool : public ::testing::Test {
protected:
    void SetUp() override {
        csvFile = (dir.Path() / "report.csv").string();
        std::ofstream(csvFile) << "Rank,Name\n1,Doe\n";
        std::filesystem::create_directories(dir.Path() / "data");
    }
    std::vector<std::pair<QString, QString>> Settings(double timeoutSeconds = 3) const {
        return {{"PELORAMA_CONVERTER_URL", QString::fromStdString(service.Base())},
                {"PELORAMA_CONVERTER_KEY", "0123456789abcdef0123456789abcdef01234567"},
                {"PELORAMA_CONVERTER_POLL_SECONDS", "0.05"},
                {"PELORAMA_CONVERTER_TIMEOUT_SECONDS", QString::number(timeoutSeconds)},
                {"PELORAMA_DATA_DIR", QString::fromStdString((dir.Path() / "data").string())}};
    }
    QString Csv() const { return QString::fromStdString(csvFile); }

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
    ASSERT_EQ(service.Requests("POST", "/v1/jobs").size(), 1u);
    EXPECT_EQ(service.Requests("POST", "/v1/jobs")[0].parts.at(1).filename, "report.csv");
}

TEST_F(ConvertTool, FailuresExitOneWithOneLine) {
    struct Case { const char* rule; FakeConversionService::Handler query; QStringList extra; double timeout; std::string errorHas; };
    const Case cases[] = {
        {"the service reports failed",
         [](int, httplib::Response& res) { FakeConversionService::Json(res, R"({"status":"failed"})"); }, {"--debug"}, 3,
         "failed"},
        {"the job never ends",
         [](int, httplib::Response& res) { FakeConversionService::Json(res, R"({"status":"queued"})"); }, {}, 0.3,
         "timed out"},
        {"the service errs", [](int, httplib::Response& res) { FakeConversionService::Json(res, "{}", 500); }, {}, 3,
         "500"},
    };
    for (const Case& c : cases) {
        FakeConversionService fake;
        fake.query = c.query;
        fake.Start();
        auto settings = Settings(c.timeout);
        settings[0].second = QString::fromStdString(fake.Base());
        const ToolRun run = RunTool(QStringList{Csv()} + c.extra, dir.Str(), settings);
        EXPECT_EQ(run.exitCode, 1) << c.rule;
        EXPECT_EQ(LineCount(run.err), 1) << c.rule << ": " << run.err;
        EXPECT_THAT(run.err, HasSubstr(c.errorHas)) << c.rule;
        EXPECT_EQ(run.out, "") << c.rule;
        EXPECT_FALSE(std::filesystem::exists(dir.Path() / "data" / "report.pdf")) << c.rule;
    }
}

TEST_F(ConvertTool, BadArgumentsOrMissingSettingsExitTwo) {
    service.Start();
    auto noKey = Settings();
    noKey.erase(noKey.begin() + 1);
    auto plainHttp = Settings();
    plainHttp[0].second = "http://converter.example.com";
    struct Case { const char* rule; QStringList arguments; std::vector<std::pair<QString, QString>> env; std::string errorHas; };
    const Case cases[] = {
        {"no file", {}, Settings(), "usage"},
        {"two files", {Csv(), Csv()}, Settings(), "unexpected argument"},
        {"unknown option", {Csv(), "--fast"}, Settings(), "--fast"},
        {"file that does not exist", {Csv() + ".missing"}, Settings(), "cannot read"},
        {"no settings at all", {Csv()}, {}, "PELORAMA_CONVERTER_URL"},
        {"no key", {Csv()}, noKey, "PELORAMA_CONVERTER_KEY"},
        {"plain http to another machine", {Csv()}, plainHttp, "https"},
    };
    for (const Case& c : cases) {
        const ToolRun run = RunTool(c.arguments, dir.Str(), c.env);
        EXPECT_EQ(run.exitCode, 2) << c.rule;
        EXPECT_EQ(LineCount(run.err), 1) << c.rule << ": " << run.err;
        EXPECT_THAT(run.err, HasSubstr(c.errorHas)) << c.rule;
    }
    EXPECT_TRUE(service.Requests().empty());
}

}  // namespace
