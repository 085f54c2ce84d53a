// SPDX-License-Identifier: GPL-3.0-or-later
// pelorama-convert CSVFILE [--debug]   (--help: the usage, exit 0; --version: the version)
//
// Converts one CSV file to PDF through the conversion service configured for the app
// (PELORAMA_CONVERTER_URL, PELORAMA_CONVERTER_KEY, PELORAMA_CONVERTER_POLL_SECONDS,
// PELORAMA_CONVERTER_TIMEOUT_SECONDS, PELORAMA_CONVERTER_MAX_DOWNLOAD_MB, or the app's settings
// file). The PDF is named after the CSV file and written to the data folder (PELORAMA_DATA_DIR,
// or the app's data location), with --debug to the Export folder in the data folder. Prints
// the PDF's path and exits 0; exits 1 with one line on stderr when the conversion failed, timed
// out or met a reply over its bound, 2 on bad arguments or missing or out-of-range settings.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>
#include <cstdio>

#include "core/Log.h"
#include "export/PDFFileBuilder.h"

namespace {

constexpr const char* USAGE = "usage: pelorama-convert CSVFILE [--debug]";

constexpr const char* HELP =
    "usage: pelorama-convert CSVFILE [--debug]\n"
    "\n"
    "Converts the CSV file CSVFILE to PDF through the conversion service configured for the\n"
    "app and prints the PDF's path. The PDF goes to the data folder (PELORAMA_DATA_DIR).\n"
    "\n"
    "  --debug      write the PDF to the Export folder in the data folder instead\n"
    "  -h, --help   show this help and exit\n"
    "  --version    show the version and exit\n"
    "\n"
    "Exit status: 0 converted; 1 the conversion failed, timed out or met a reply over its\n"
    "bound; 2 a usage error, or settings missing or out of range.\n";

int Exit(int code, const QString& line) {
    std::fprintf(stderr, "pelorama-convert: %s\n", qPrintable(line));
    return code;
}

QString DataFolder() {
    const QString fromEnvironment = qEnvironmentVariable("PELORAMA_DATA_DIR");
    // The app's own data folder (Startup::DataFolder), where the app moved it.
    return fromEnvironment.isEmpty()
               ? QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QLatin1String("/pelorama")
               : fromEnvironment;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Pelorama"));
    QCoreApplication::setApplicationName(QStringLiteral("Pelorama"));

    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption helpOption(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption versionOption(QStringLiteral("version"));
    const QCommandLineOption debugOption(QStringLiteral("debug"));
    parser.addOptions({helpOption, versionOption, debugOption});
    const bool parsed = parser.parse(app.arguments());
    // --help wins wherever it stands, as in the other tools.
    if (parser.isSet(helpOption)) {
        std::fputs(HELP, stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    if (parser.isSet(versionOption)) {
        std::printf("pelorama-convert %s\n", PELORAMA_VERSION);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    if (!parsed) {
        const QStringList unknown = parser.unknownOptionNames();
        const QString problem = unknown.isEmpty()
                                    ? parser.errorText()
                                    : QStringLiteral("unknown option %1%2")
                                          .arg(unknown.first().size() == 1 ? QStringLiteral("-") : QStringLiteral("--"),
                                               unknown.first());
        return Exit(2, QStringLiteral("%1 (%2)").arg(problem, QLatin1String(USAGE)));
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return Exit(2, QStringLiteral("unexpected argument \"%1\" (%2)").arg(files.at(1), QLatin1String(USAGE)));
    if (files.isEmpty()) return Exit(2, QStringLiteral("no CSV file given (%1)").arg(QLatin1String(USAGE)));
    const QString csvFile = files.first();
    const bool debug = parser.isSet(debugOption);
    const QFileInfo csv(csvFile);
    if (!csv.isFile() || !csv.isReadable()) return Exit(2, QStringLiteral("cannot read %1").arg(csvFile));

    const ConverterSettings settings = ConverterSettings::Load();
    const QString problem = settings.Problem();
    if (!problem.isEmpty()) return Exit(2, problem);
    const QString dataFolder = DataFolder();
    if (dataFolder.isEmpty()) return Exit(2, QStringLiteral("no data folder: set PELORAMA_DATA_DIR"));
    CSVFileBuilder::SetSavePath(dataFolder.toStdString());
    // The debug copy goes under the data folder too: beside the executable is read-only once the
    // tool is installed.
    PDFFileBuilder::SetInstallDataPath(dataFolder);

    // Progress lines, and the network client's own warnings, would crowd out the one line a
    // failure prints; the outcome says it all.
    Log::SetSink([](Log::Level, const std::string&) {});
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});

    PDFFileBuilder builder(settings);
    ConversionTask* task = builder.ConvertCSVToPDFAsync(
        csv.absoluteFilePath(), CSVFileBuilder::CSVData(csv.completeBaseName().toStdString(), {}), debug);
    int code = 1;
    QObject::connect(task, &ConversionTask::finished, &app, [&](bool, const QString& error) {
        switch (task->outcome()) {
        case ConversionTask::Outcome::Converted:
            std::printf("%s\n", qPrintable(task->localFilepath));
            code = 0;
            break;
        case ConversionTask::Outcome::JobFailed:
            code = Exit(1, QStringLiteral("the service reported the conversion of %1 as failed").arg(csv.fileName()));
            break;
        default:
            code = Exit(1, error);
            break;
        }
        app.quit();
    });
    app.exec();
    return code;
}
