// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

#include "core/AtomicFile.h"
#include "export/CSVFileBuilder.h"

class HttpExchange;
class QSettings;
class QTimer;

// Where the conversion service lives, the account key, and how patiently to wait for it.
// The key is a secret: nothing here or in the client ever logs or shows it.
struct ConverterSettings {
    QString baseAddress;
    QString apiKey;
    double pollSeconds = 1.0;      // pause between two status queries
    double timeoutSeconds = 120.0; // bound on one whole conversion, the download included
    int maxDownloadMB = 100;       // bound on the converted file

    // What Problem() accepts: a pause from a twentieth of a second to a minute, a bound from a
    // second to an hour, a converted file of a megabyte to a few gigabytes.
    static constexpr double MIN_POLL_SECONDS = 0.05, MAX_POLL_SECONDS = 60;
    static constexpr double MIN_TIMEOUT_SECONDS = 1, MAX_TIMEOUT_SECONDS = 3600;
    static constexpr int MIN_DOWNLOAD_MB = 1, MAX_DOWNLOAD_MB = 4096;

    // Each value from its environment variable (PELORAMA_CONVERTER_URL, PELORAMA_CONVERTER_KEY,
    // PELORAMA_CONVERTER_POLL_SECONDS, PELORAMA_CONVERTER_TIMEOUT_SECONDS,
    // PELORAMA_CONVERTER_MAX_DOWNLOAD_MB) or, where that is unset, from the settings file
    // (converter/url, converter/key, converter/pollSeconds, converter/timeoutSeconds,
    // converter/maxDownloadMB). There is no built-in address or key.
    static ConverterSettings Load(const QSettings& settings);
    // Load() with the app's default settings file.
    static ConverterSettings Load();

    // Empty when the settings can be used, otherwise one line saying what is wrong (a value
    // that is not a number or out of its range names its setting and the range).
    QString Problem() const;

    // https only, so the key never crosses the network in the clear; plain http is accepted for
    // a loopback host (a service on this machine, such as a local fake).
    static bool IsAllowedBaseAddress(const QUrl& address);

private:
    QString m_loadProblem;
};

// One HTTP exchange with the service, on a connection of its own that lives exactly as long as
// the request. The completion runs on the thread that started it, never before the factory has
// returned. Deleting the call aborts the request without running the completion. A reply is
// read as it arrives and never held beyond its bound, whatever its status and however fast it
// comes (what the call does not read stays with the connection, which holds the sender back):
// a body over `maxBytes` ends the call with an error, an error status ends it as soon as the
// headers are in (its body is not read), and a download goes to its file chunk by chunk.
class HttpCall : public QObject {
    Q_OBJECT
public:
    struct Result {
        int status = 0;       // HTTP status, 0 when no reply came
        QByteArray body;      // reply body (empty for a download, which goes to its file)
        QString error;        // empty on success; otherwise why it failed, without the step
        bool Ok() const { return error.isEmpty(); }
    };
    using Done = std::function<void(const Result&)>;

    ~HttpCall() override;

private:
    friend class PDFFileBuilder;
    HttpCall(const QString& key, qint64 maxBytes, Done done, QObject* parent);

    void Post(const QUrl& url, const QString& sourceFile, const QString& targetFormat);
    void Get(const QUrl& url, const QString& targetFile);
    void Send(const QUrl& url);
    void Watch(HttpExchange* exchange);
    // Acts on the status once the headers are in; false when the reply was handed on (a
    // redirect followed) or ended (an error status).
    bool OnHeaders();
    void OnReadyRead();
    // Takes what the reply has ready into the body or the file; false when that ended the call.
    bool TakeData();
    void OnFinished();
    void Drop(HttpExchange* exchange);
    void Complete(Result result);
    void CompleteLater(Result result);

    QByteArray m_authorization;
    qint64 m_maxBytes;
    qint64 m_received = 0;
    QByteArray m_body;
    Done m_done;
    HttpExchange* m_exchange = nullptr;
    bool m_headersTaken = false;
    QUrl m_origin;
    int m_redirectsLeft = 5;
    std::unique_ptr<AtomicFile> m_target;
};

// One conversion from start to end. Finishes exactly once with finished(ok, error): ok is true
// when the service answered with a final status, "successful" (the PDF is then in
// localFilepath) or "failed" (no file written; outcome() tells them apart); otherwise error
// says what went wrong and at which step. The task belongs to the PDFFileBuilder that made
// it; release it with deleteLater() when done with it, also from a finished() handler (deleting it
// early abandons the conversion).
class ConversionTask : public QObject {
    Q_OBJECT
public:
    enum class Outcome { Running, Converted, JobFailed, Error };

    Outcome outcome() const { return m_outcome; }
    bool isFinished() const { return m_outcome != Outcome::Running; }
    QString error() const { return m_error; }

    // The working state of the conversion.
    QString sourceFile;
    QString localFilepath;
    QString jobId;
    QString queryEndpoint;
    QString status;
    QString fileId;

signals:
    void finished(bool ok, const QString& error);

private:
    friend class PDFFileBuilder;
    ConversionTask(const ConverterSettings& settings, QObject* parent);

    void Start(const QString& filepath, const QString& exportFilename, bool debug);
    void SendUpload();
    void OnUploaded(const HttpCall::Result& reply);
    void SendQuery();
    void OnQueried(const HttpCall::Result& reply);
    void SendDownload();
    void OnDownloaded(const HttpCall::Result& reply);
    void OnTimeout();
    // Takes the finished call out of the task; true when its reply may be read further.
    bool TakeCall(const QString& step, const HttpCall::Result& reply);
    void Fail(const QString& error);
    void Finish(Outcome outcome, const QString& error);

    ConverterSettings m_settings;
    HttpCall* m_call = nullptr;
    QTimer* m_pollTimer = nullptr;
    QTimer* m_timeoutTimer = nullptr;
    QString m_step;
    Outcome m_outcome = Outcome::Running;
    QString m_error;
};

// Converts a CSV file to PDF through the outside conversion service: upload, status queries,
// download. Holds nothing between conversions; each conversion runs on its own and reports its
// progress through log lines. Never blocks the thread that starts it.
class PDFFileBuilder : public QObject {
    Q_OBJECT
public:
    explicit PDFFileBuilder(ConverterSettings config, QObject* parent = nullptr);

    // Starts converting `filepath` and returns at once. Only `exportData.filename` is used: the
    // PDF becomes <data folder>/<filename>.pdf, or with `debug` <install data>/Export/<filename>.pdf.
    // Settings that cannot be used end the task with their problem before anything is sent.
    ConversionTask* ConvertCSVToPDFAsync(const QString& filepath, const CSVFileBuilder::CSVData& exportData,
                                         bool debug);

    // The three requests, each authenticated with the key as user name and an empty password.
    // Upload: multipart form ("target_format", then "source_file" named after the file itself);
    // Query: GET, the reply body. Both replies are bounded by ConversionReply::MAX_BYTES.
    // Download: GET into `file`, at most `maxBytes`, replaced only once complete.
    static HttpCall* Upload(const QString& key, const QString& url, const QString& sourceFile,
                            const QString& targetFormat, QObject* parent, HttpCall::Done done);
    static HttpCall* Query(const QString& key, const QString& url, QObject* parent, HttpCall::Done done);
    static HttpCall* Download(const QString& key, const QString& url, const QString& file, qint64 maxBytes,
                              QObject* parent, HttpCall::Done done);

    // Base of the debug output folder (the app's install data folder); the executable's folder
    // unless set.
    static void SetInstallDataPath(const QString& path);
    static QString InstallDataPath();

    const ConverterSettings settings;
    const QString apiKey;
    const QString jobsEndpoint;
    const QString filesEndpoint;
    static inline const QString targetFormat = QStringLiteral("pdf");
};
