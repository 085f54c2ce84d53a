// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/PDFFileBuilder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QRandomGenerator>
#include <QSettings>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <exception>
#include <string_view>
#include <system_error>
#include <type_traits>

#include "core/Log.h"
#include "export/ConversionReply.h"
#include "export/HttpExchange.h"

namespace {

// Sends a file to an HTTP conversion service and stores the PDF that comes back.
// ConvertCSVToPDFAsync creates a ConversionTask, which uploads the source, repeats a status query
// until the job ends, and then downloads the result. Each step is one HttpCall, which drives an
// HttpExchange through its signals and hands a single Result to the task's callback. Progress runs
// on the event loop, with one timer spacing the queries and another bounding the whole conversion.
// Settings come from the environment or a settings file and are checked before the upload starts.
QString CleanText(const QString& text, std::size_t maxChars = 200) {
    return QString::fromStdString(CleanServiceText(text.toStdString(), maxChars));
}

// The one stored copy behind SetInstallDataPath and InstallDataPath. Returning a reference to a
// function-local static lets the setter assign through it, and the string exists from the first
// use on, whatever the order of static initialisation.
QString& InstallDataPathSetting() {
    static QString path;
    return path;
}

// An unset variable and one set to nothing look the same here, and both fall back to the settings
// file. A variable holding only spaces still takes precedence and gives an empty string after
// trimming.
QString Setting(const char* environmentName, const QSettings& settings, const QString& key) {
    const QByteArray value = qgetenv(environmentName);
    if (!value.isEmpty()) return QString::fromUtf8(value).trimmed();
    return settings.value(key).toString().trimmed();
}

// Reads a number within [least, most]; leaves `value` alone when the setting is absent.
template <typename Number>
QString ReadNumber(const char* environmentName, const QSettings& settings, const QString& key, Number least,
                   Number most, const QString& unit, Number& value) {
    const QString text = Setting(environmentName, settings, key);
    if (text.isEmpty()) return {};
    bool ok = false;
    const double number = text.toDouble(&ok);
    if (!ok || !std::isfinite(number) || number < least || number > most ||
        (std::is_integral_v<Number> && std::floor(number) != number))
        return QStringLiteral("%1 (or %2) must be %3 from %4 to %5, not \"%6\"")
            .arg(QString::fromLatin1(environmentName), key, unit, QString::number(least), QString::number(most),
                 CleanText(text, 40));
    // Converted only after the range check, so the cast cannot overflow the target type.
    value = static_cast<Number>(number);
    return {};
}

bool IsLoopbackHost(const QString& host) {
    if (host.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0) return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

// An id goes into the next address as one path segment, whatever characters it holds.
QString PathSegment(const QString& id) { return QString::fromLatin1(QUrl::toPercentEncoding(id)); }

// A missing port is filled in from the scheme, so an https address without a port equals the same
// host with :443. The schemes are compared first, so http and https on one host are different
// origins.
bool SameOrigin(const QUrl& a, const QUrl& b) {
    return a.scheme() == b.scheme() && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 &&
           a.port(a.scheme() == QLatin1String("https") ? 443 : 80) ==
               b.port(b.scheme() == QLatin1String("https") ? 443 : 80);
}

QString StatusError(int status, const QString& reason) {
    QString text = QStringLiteral("HTTP %1").arg(status);
    if (!reason.isEmpty()) text += QLatin1Char(' ') + CleanText(reason);
    if (status == 401 || status == 403) text += QStringLiteral(" (the account key was refused)");
    return text;
}

// Keeps the multipart header intact for any local file name (as browsers write it).
QByteArray QuotedFileName(const QString& name) {
    QByteArray bytes = name.toUtf8();
    // A raw quote would end the file name early, and a line break would start a new header line. A
    // file called a"b.csv is sent as a%22b.csv.
    bytes.replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A");
    return '"' + bytes + '"';
}

void LogLine(const QString& line) { Log::Info(line.toStdString()); }

// Whole megabytes, rounded down: 1,572,864 bytes reads as "1 MB".
QString Megabytes(qint64 bytes) { return QStringLiteral("%1 MB").arg(bytes / (1024 * 1024)); }

// The most of a reply taken into the body or the file at a time.
constexpr qint64 READ_PIECE_BYTES = 256 * 1024;

// The two literals are joined at compile time, so PELORAMA_VERSION must be defined as a quoted
// string.
QByteArray UserAgent() { return QByteArrayLiteral("Pelorama/" PELORAMA_VERSION); }

}  // namespace

// ---- ConverterSettings ------------------------------------------------------------------------

ConverterSettings ConverterSettings::Load(const QSettings& file) {
    ConverterSettings settings;
    settings.baseAddress = Setting("PELORAMA_CONVERTER_URL", file, QStringLiteral("converter/url"));
    settings.apiKey = Setting("PELORAMA_CONVERTER_KEY", file, QStringLiteral("converter/key"));
    const QString seconds = QStringLiteral("a number of seconds");
    // Each ReadNumber call runs, in this order, even after one has reported a problem, so one bad
    // setting does not stop the others from being applied. A refused setting keeps its default
    // value. The number type follows from the arguments: double for the two times, int for the
    // megabytes.
    const QString problems[] = {
        ReadNumber("PELORAMA_CONVERTER_POLL_SECONDS", file, QStringLiteral("converter/pollSeconds"), MIN_POLL_SECONDS,
                   MAX_POLL_SECONDS, seconds, settings.pollSeconds),
        ReadNumber("PELORAMA_CONVERTER_TIMEOUT_SECONDS", file, QStringLiteral("converter/timeoutSeconds"),
                   MIN_TIMEOUT_SECONDS, MAX_TIMEOUT_SECONDS, seconds, settings.timeoutSeconds),
        ReadNumber("PELORAMA_CONVERTER_MAX_DOWNLOAD_MB", file, QStringLiteral("converter/maxDownloadMB"),
                   MIN_DOWNLOAD_MB, MAX_DOWNLOAD_MB, QStringLiteral("a whole number of megabytes"),
                   settings.maxDownloadMB),
    };
    // Keeps the first problem found; Problem() reports it ahead of its own checks.
    for (const QString& problem : problems)
        if (settings.m_loadProblem.isEmpty()) settings.m_loadProblem = problem;
    return settings;
}

ConverterSettings ConverterSettings::Load() {
    // A default-constructed QSettings finds its storage through the organisation and application
    // names set on QCoreApplication, so those must be in place before this runs.
    const QSettings file;
    return Load(file);
}

// The ranges are tested again although Load has checked them, because the fields are public and a
// caller can fill them in without Load. The first failing check decides the message.
QString ConverterSettings::Problem() const {
    if (!m_loadProblem.isEmpty()) return m_loadProblem;
    if (baseAddress.isEmpty())
        return QStringLiteral("No conversion service address: set PELORAMA_CONVERTER_URL (or converter/url)");
    if (!IsAllowedBaseAddress(QUrl(baseAddress)))
        return QStringLiteral("The conversion service address must be an https address (plain http only for "
                              "this machine): \"%1\"")
            .arg(QUrl(baseAddress).toDisplayString(QUrl::RemoveUserInfo));
    if (apiKey.isEmpty())
        return QStringLiteral("No account key for the conversion service: set PELORAMA_CONVERTER_KEY (or "
                              "converter/key)");
    // Written as "not inside the range" so that a NaN, for which every comparison is false, is
    // refused as well.
    if (!(pollSeconds >= MIN_POLL_SECONDS && pollSeconds <= MAX_POLL_SECONDS))
        return QStringLiteral("The pause between status queries must be from %1 to %2 seconds")
            .arg(MIN_POLL_SECONDS).arg(MAX_POLL_SECONDS);
    if (!(timeoutSeconds >= MIN_TIMEOUT_SECONDS && timeoutSeconds <= MAX_TIMEOUT_SECONDS))
        return QStringLiteral("The bound on a conversion must be from %1 to %2 seconds")
            .arg(MIN_TIMEOUT_SECONDS).arg(MAX_TIMEOUT_SECONDS);
    if (maxDownloadMB < MIN_DOWNLOAD_MB || maxDownloadMB > MAX_DOWNLOAD_MB)
        return QStringLiteral("The bound on the converted file must be from %1 to %2 MB")
            .arg(MIN_DOWNLOAD_MB).arg(MAX_DOWNLOAD_MB);
    return {};
}

// An address that carries a user name or password is refused even over https, as is one without a
// host.
bool ConverterSettings::IsAllowedBaseAddress(const QUrl& address) {
    if (!address.isValid() || address.host().isEmpty() || !address.userInfo().isEmpty()) return false;
    if (address.scheme() == QLatin1String("https")) return true;
    return address.scheme() == QLatin1String("http") && IsLoopbackHost(address.host());
}

// ---- HttpCall ----------------------------------------------------------------------------------

HttpCall::HttpCall(const QString& key, qint64 maxBytes, Done done, QObject* parent)
    : QObject(parent),
      m_authorization("Basic " + (key + QLatin1Char(':')).toUtf8().toBase64()),
      m_maxBytes(maxBytes),
      m_done(std::move(done)) {}

HttpCall::~HttpCall() {
    if (m_exchange) m_exchange->Abort();
}

// The form is sent as head, file and tail, so the file is handed over as an open device and not
// loaded here. The QFile is a child of the call and stays open while the upload runs. A failed
// open is reported through CompleteLater, because the caller does not hold the returned pointer
// yet.
void HttpCall::Post(const QUrl& url, const QString& sourceFile, const QString& targetFormat) {
    auto* file = new QFile(sourceFile, this);
    if (!file->open(QIODevice::ReadOnly)) {
        CompleteLater({0, {}, QStringLiteral("cannot read %1: %2").arg(sourceFile, file->errorString())});
        return;
    }
    // Two random 64-bit numbers in hex make it practically impossible for the boundary to occur
    // inside the file, where it would cut the upload short.
    const QByteArray boundary = "pelorama-" + QByteArray::number(QRandomGenerator::system()->generate64(), 16) +
                                QByteArray::number(QRandomGenerator::system()->generate64(), 16);
    // Holds the complete target_format part and then only the headers of source_file. The blank
    // line at the end matters: the file's bytes follow directly after it.
    const QByteArray head = "--" + boundary +
                            "\r\nContent-Type: text/plain; charset=utf-8\r\n"
                            "Content-Disposition: form-data; name=\"target_format\"\r\n\r\n" +
                            targetFormat.toUtf8() + "\r\n--" + boundary +
                            "\r\nContent-Type: application/octet-stream\r\n"
                            "Content-Disposition: form-data; name=\"source_file\"; filename=" +
                            QuotedFileName(QFileInfo(sourceFile).fileName()) + "\r\n\r\n";
    // The leading line break belongs to the delimiter, not to the file, and the two closing dashes
    // mark the end of the form.
    const QByteArray tail = "\r\n--" + boundary + "--\r\n";
    m_origin = url;
    // A redirected upload would have to send the file and the key again; the service never asks for it.
    m_redirectsLeft = 0;
    Watch(new HttpExchange(this));
    // The boundary named in the Content-Type header must be the same one used in head and tail, or
    // the service cannot split the form.
    m_exchange->Start(url, "POST",
                      {{"Authorization", m_authorization},
                       {"User-Agent", UserAgent()},
                       {"Content-Type", "multipart/form-data; boundary=" + boundary}},
                      file, file->size(), head, tail);
}

// An empty targetFile keeps the reply in m_body; otherwise it goes to an AtomicFile. That file is
// opened before the request, so a target that cannot be written ends the call with nothing sent.
void HttpCall::Get(const QUrl& url, const QString& targetFile) {
    if (!targetFile.isEmpty()) {
        try {
            m_target = std::make_unique<AtomicFile>(targetFile.toStdString());
        } catch (const std::system_error& e) {
            CompleteLater({0, {}, QStringLiteral("cannot write %1: %2").arg(targetFile, QString::fromStdString(e.code().message()))});
            return;
        }
    }
    m_origin = url;
    Send(url);
}

void HttpCall::Send(const QUrl& url) {
    // Redirects are followed here, so the key goes only to the service's own origin and a
    // redirect can never lead from https to plain http.
    HttpExchange::Headers headers{{"User-Agent", UserAgent()}};
    // m_origin stays the address given to Get through all redirects. A hop to another host
    // therefore goes without the key, and a later hop back to the first origin carries it again.
    if (SameOrigin(url, m_origin)) headers.append({"Authorization", m_authorization});
    Watch(new HttpExchange(this));
    m_exchange->Start(url, "GET", headers);
}

// Resets what belongs to a single exchange, so after a redirect the count and body start from
// zero. m_target is kept, since the final reply still has to be written there. Callers start the
// exchange after this, when the signals are already connected.
void HttpCall::Watch(HttpExchange* exchange) {
    m_exchange = exchange;
    m_headersTaken = false;
    m_received = 0;
    m_body.clear();
    connect(exchange, &HttpExchange::headersReceived, this, &HttpCall::OnHeaders);
    connect(exchange, &HttpExchange::readyRead, this, &HttpCall::OnReadyRead);
    connect(exchange, &HttpExchange::finished, this, &HttpCall::OnFinished);
}

// Reached from headersReceived, readyRead and finished, whichever comes first; m_headersTaken
// makes sure the status is acted on once per exchange. After a false return m_exchange may be null
// or already a new exchange, so the caller must stop there.
bool HttpCall::OnHeaders() {
    if (m_headersTaken) return true;
    HttpExchange* exchange = m_exchange;
    const int status = exchange->Status();
    if (status == 0) return true;  // no HTTP reply (yet)
    m_headersTaken = true;
    // Other 3xx codes, such as 304, are not followed and end as an error below.
    const bool isRedirect = status == 301 || status == 302 || status == 303 || status == 307 || status == 308;

    // Post sets the count to zero, so a redirected upload skips this branch and is reported as a
    // status error.
    if (isRedirect && m_redirectsLeft > 0) {
        // A relative Location is resolved against the address that sent it, which after an earlier
        // redirect need not be the original one.
        const QUrl next = exchange->Url().resolved(QUrl::fromEncoded(exchange->Header("Location")));
        const bool downgrade = exchange->Url().scheme() == QLatin1String("https") && next.scheme() != QLatin1String("https");
        const bool web = next.scheme() == QLatin1String("https") || next.scheme() == QLatin1String("http");
        if (!next.isValid() || !web || downgrade || next.host().isEmpty()) {
            Complete({status, {}, QStringLiteral("refused a redirect to %1")
                                      .arg(CleanText(next.toDisplayString(QUrl::RemoveUserInfo)))});
            return false;
        }
        // Starting from 5, a GET makes at most six requests; a sixth redirect falls through to the
        // status error. The old exchange is dropped before Send, because Watch overwrites
        // m_exchange.
        --m_redirectsLeft;
        Drop(exchange);
        m_exchange = nullptr;
        Send(next);
        return false;
    }
    if (status < 200 || status >= 300) {
        Complete({status, {}, StatusError(status, QString::fromLatin1(exchange->Reason()))});
        return false;
    }
    return true;
}

void HttpCall::OnReadyRead() {
    if (m_exchange && OnHeaders()) TakeData();
}

bool HttpCall::TakeData() {
    const int status = m_exchange->Status();
    // Read in pieces, and never more than one byte past the bound: what lies beyond it stays
    // with the connection, which holds the sender back.
    while (m_exchange->HasBody()) {
        // The extra byte tells a full body from one that is too long. With a bound of 10 and 10
        // bytes received, room is 1: if another byte comes, the count is 11 and the call ends,
        // while a body of exactly 10 passes. Room cannot fall below 1, as the count never stays
        // above the bound.
        const qint64 room = m_maxBytes - m_received + 1;
        const QByteArray chunk = m_exchange->Read(std::min(room, READ_PIECE_BYTES));
        // Nothing is ready at the moment; the next readyRead or finished signal resumes from here.
        if (chunk.isEmpty()) break;
        m_received += chunk.size();
        if (m_received > m_maxBytes) {
            Complete({status, {}, m_target ? QStringLiteral("the converted file is larger than %1").arg(Megabytes(m_maxBytes))
                                           : QStringLiteral("the service's reply is larger than %1").arg(Megabytes(m_maxBytes))});
            return false;
        }
        if (!m_target) {
            m_body += chunk;
            continue;
        }
        try {
            m_target->Write(chunk.constData(), static_cast<std::size_t>(chunk.size()));
        } catch (const std::system_error& e) {
            Complete({status, {}, QStringLiteral("cannot write %1: %2")
                                      .arg(QString::fromStdString(m_target->Target().string()),
                                           QString::fromStdString(e.code().message()))});
            return false;
        }
    }
    return true;
}

// The order matters. A transport error is checked first, so a broken transfer is not committed as
// a complete file. Headers and data are then taken once more, because bytes may still be waiting
// when the exchange finishes.
void HttpCall::OnFinished() {
    if (!m_exchange) return;
    if (!m_exchange->Error().isEmpty()) {
        Complete({m_exchange->Status(), {}, CleanText(m_exchange->Error())});
        return;
    }
    if (!OnHeaders()) return;
    const int status = m_exchange->Status();
    if (!TakeData()) return;
    if (!m_target) {
        Complete({status, std::move(m_body), {}});
        return;
    }
    try {
        // Must come before Complete, which resets m_target and would discard the download.
        m_target->Commit();
    } catch (const std::system_error& e) {
        Complete({status, {}, QStringLiteral("cannot write %1: %2")
                                  .arg(QString::fromStdString(m_target->Target().string()),
                                       QString::fromStdString(e.code().message()))});
        return;
    }
    Complete({status, {}, {}});
}

// Ends an exchange that is no longer wanted; it is deleted once the event loop runs, since this
// may run inside one of its signals.
void HttpCall::Drop(HttpExchange* exchange) {
    // Disconnected before the abort, so that no signal raised by it can re-enter this call's
    // handlers.
    disconnect(exchange, nullptr, this, nullptr);
    exchange->Abort();
    exchange->deleteLater();
}

void HttpCall::Complete(Result result) {
    if (m_exchange) {
        Drop(m_exchange);
        m_exchange = nullptr;
    }
    m_body.clear();
    m_target.reset();  // an uncommitted download leaves the old file as it was
    if (!m_done) return;
    // The callback is moved to a local and nothing touches the members after it runs, so the
    // callback may delete this call. Clearing m_done makes a second completion do nothing.
    Done done = std::move(m_done);
    m_done = nullptr;
    done(result);
}

void HttpCall::CompleteLater(Result result) {
    // With the call as context object, the timer is cancelled if the call is deleted before the
    // event loop runs.
    QTimer::singleShot(0, this, [this, result] { Complete(result); });
}

// ---- ConversionTask ----------------------------------------------------------------------------

ConversionTask::ConversionTask(const ConverterSettings& settings, QObject* parent)
    : QObject(parent), m_settings(settings), m_pollTimer(new QTimer(this)), m_timeoutTimer(new QTimer(this)) {
    // Single shot, so the next pause begins only after a reply has been handled and status queries
    // cannot overlap.
    m_pollTimer->setSingleShot(true);
    m_timeoutTimer->setSingleShot(true);
    connect(m_pollTimer, &QTimer::timeout, this, &ConversionTask::SendQuery);
    connect(m_timeoutTimer, &QTimer::timeout, this, &ConversionTask::OnTimeout);
}

// Settings and target path are settled before the clock starts and the upload goes out, so a
// failure in either ends the task without any request.
void ConversionTask::Start(const QString& filepath, const QString& exportFilename, bool debug) {
    m_step = QStringLiteral("Upload");
    const QString problem = m_settings.Problem();
    if (!problem.isEmpty()) {
        Fail(problem);
        return;
    }
    sourceFile = filepath;
    try {
        const QString folder = debug ? PDFFileBuilder::InstallDataPath() + QStringLiteral("/Export")
                                     : QString::fromStdString(CSVFileBuilder::GetSavePath());
        // The extension is always appended: "race" becomes race.pdf, and "race.csv" would become
        // race.csv.pdf.
        localFilepath = folder + QLatin1Char('/') + exportFilename + QStringLiteral(".pdf");
    } catch (const std::exception& e) {
        Fail(QString::fromStdString(e.what()));
        return;
    }
    // Started once and not restarted between steps, so it covers upload, polling and download
    // together. Problem() has limited the value to 3600 s, or 3,600,000 ms, which fits an int.
    m_timeoutTimer->start(static_cast<int>(std::ceil(m_settings.timeoutSeconds * 1000.0)));
    SendUpload();
}

void ConversionTask::SendUpload() {
    m_step = QStringLiteral("Upload");
    // The base address has no trailing slash, because the PDFFileBuilder constructor strips it.
    // The call is a child of this task, so its callback cannot outlive the task it captures.
    m_call = PDFFileBuilder::Upload(m_settings.apiKey, m_settings.baseAddress + QStringLiteral("/v1/jobs"), sourceFile,
                                    PDFFileBuilder::targetFormat, this,
                                    [this](const HttpCall::Result& reply) { OnUploaded(reply); });
}

void ConversionTask::OnUploaded(const HttpCall::Result& reply) {
    if (!TakeCall(m_step, reply)) return;
    // The view points into reply.body, which stays alive only while this handler runs.
    const ConversionReply job = ConversionReply::Parse(std::string_view(reply.body.constData(), reply.body.size()));
    if (!job.error.empty()) {
        Fail(QStringLiteral("Upload failed: ") + QString::fromStdString(job.error));
        return;
    }
    jobId = QString::fromStdString(job.id);
    if (jobId.isEmpty()) {
        Fail(QStringLiteral("Upload failed: the service's reply names no job id"));
        return;
    }
    LogLine(QStringLiteral("[u] ") + CleanText(jobId));
    // The id is percent-encoded, so "a/b" becomes "a%2Fb" and remains one path segment.
    queryEndpoint = m_settings.baseAddress + QStringLiteral("/v1/jobs/") + PathSegment(jobId);
    // The first query follows at once; the pause applies only between queries.
    SendQuery();
}

void ConversionTask::SendQuery() {
    m_step = QStringLiteral("Status query");
    m_call = PDFFileBuilder::Query(m_settings.apiKey, queryEndpoint, this,
                                   [this](const HttpCall::Result& reply) { OnQueried(reply); });
}

void ConversionTask::OnQueried(const HttpCall::Result& reply) {
    if (!TakeCall(m_step, reply)) return;
    const ConversionReply job = ConversionReply::Parse(std::string_view(reply.body.constData(), reply.body.size()));
    if (!job.error.empty()) {
        Fail(QStringLiteral("Status query failed: ") + QString::fromStdString(job.error));
        return;
    }
    // Kept in a member so that OnTimeout can quote the last status seen.
    status = QString::fromStdString(job.status);
    LogLine(QStringLiteral("[q] ") + CleanText(status));

    if (status == QLatin1String("successful")) {
        fileId = QString::fromStdString(job.fileId);
        if (fileId.isEmpty()) {
            Fail(QStringLiteral("Status query failed: the job is successful but names no converted file"));
            return;
        }
        SendDownload();
    } else if (status == QLatin1String("failed")) {
        LogLine(QStringLiteral("Conversion failed!"));
        // Not an error of the exchange, so it bypasses Fail: finished() reports ok as true with an
        // empty error, and outcome() shows JobFailed.
        Finish(Outcome::JobFailed, {});
    } else {
        // Any status other than the two final ones, an empty or unknown one included, means
        // waiting. Only the overall timeout ends such a loop. The pause counts from the reply, not
        // from the sending of the query.
        m_pollTimer->start(static_cast<int>(std::ceil(m_settings.pollSeconds * 1000.0)));
    }
}

void ConversionTask::SendDownload() {
    m_step = QStringLiteral("Download");
    // Taken from the full target path, so a subfolder inside the export name is created too. It
    // has to exist before Download, which opens its target file straight away.
    const QString folder = QFileInfo(localFilepath).absolutePath();
    if (!QDir().mkpath(folder)) {
        Fail(QStringLiteral("Download failed: cannot create the folder %1").arg(folder));
        return;
    }
    const QString url = m_settings.baseAddress + QStringLiteral("/v1/files/") + PathSegment(fileId) + QStringLiteral("/content");
    // Widened before multiplying: the largest setting, 4096 MB, is 4,294,967,296 bytes and would
    // overflow a 32-bit int.
    m_call = PDFFileBuilder::Download(m_settings.apiKey, url, localFilepath,
                                      static_cast<qint64>(m_settings.maxDownloadMB) * 1024 * 1024, this,
                                      [this](const HttpCall::Result& reply) { OnDownloaded(reply); });
}

void ConversionTask::OnDownloaded(const HttpCall::Result& reply) {
    if (!TakeCall(m_step, reply)) return;
    // By now the file is in place, since HttpCall commits it before it reports success.
    LogLine(QStringLiteral("File exported to: ") + localFilepath);
    LogLine(QStringLiteral("Conversion successful!"));
    Finish(Outcome::Converted, {});
}

void ConversionTask::OnTimeout() {
    // A slow download might read: Conversion timed out after 120 s at the step: Download (last
    // status "successful"). During the upload no status exists yet, and that last part is left
    // out.
    QString error = QStringLiteral("Conversion timed out after %1 s at the step: %2").arg(m_settings.timeoutSeconds).arg(m_step);
    if (!status.isEmpty()) error += QStringLiteral(" (last status \"%1\")").arg(CleanText(status));
    Fail(error);
}

bool ConversionTask::TakeCall(const QString& step, const HttpCall::Result& reply) {
    if (m_call) {
        // This runs inside the call's own callback, so deletion is left to the event loop.
        // Clearing m_call also keeps Finish from deleting the call while it is still on the stack.
        m_call->deleteLater();
        m_call = nullptr;
    }
    if (isFinished()) return false;
    if (!reply.Ok()) {
        Fail(step + QStringLiteral(" failed: ") + reply.error);
        return false;
    }
    return true;
}

// The error is one line whatever text of the service it quotes.
void ConversionTask::Fail(const QString& error) { Finish(Outcome::Error, CleanText(error, 1000)); }

void ConversionTask::Finish(Outcome outcome, const QString& error) {
    // The first outcome stands; later ones are ignored, which is what makes finished() fire once.
    if (isFinished()) return;
    m_outcome = outcome;
    m_error = error;
    m_pollTimer->stop();
    m_timeoutTimer->stop();
    delete m_call;  // abandons a request still under way
    m_call = nullptr;
    // Emitted last, with outcome, error and timers already settled, so a handler can read the
    // result and release the task.
    emit finished(outcome != Outcome::Error, error);
}

// ---- PDFFileBuilder ----------------------------------------------------------------------------

namespace {
// Removes every trailing slash, so an address ending in "/api//" yields "/api/v1/jobs" once the
// path is added.
QString WithoutTrailingSlash(QString address) {
    while (address.endsWith(QLatin1Char('/'))) address.chop(1);
    return address;
}

ConverterSettings Normalised(ConverterSettings config) {
    config.baseAddress = WithoutTrailingSlash(config.baseAddress);
    return config;
}
}  // namespace

// Members are initialised in the order the class declares them. settings must stay declared first
// there, because the key and both endpoints are built from its normalised value.
PDFFileBuilder::PDFFileBuilder(ConverterSettings config, QObject* parent)
    : QObject(parent),
      settings(Normalised(std::move(config))),
      apiKey(this->settings.apiKey),
      jobsEndpoint(this->settings.baseAddress + QStringLiteral("/v1/jobs")),
      filesEndpoint(this->settings.baseAddress + QStringLiteral("/v1/files/")) {}

ConversionTask* PDFFileBuilder::ConvertCSVToPDFAsync(const QString& filepath, const CSVFileBuilder::CSVData& exportData,
                                                     bool debug) {
    // The task keeps its own copy of the settings and is a child of the builder, so destroying the
    // builder also ends its conversions.
    auto* task = new ConversionTask(settings, this);
    // Copied now, because exportData is a reference that may be gone by the time the task starts.
    const QString filename = QString::fromStdString(exportData.filename);
    // Started from the event loop, so the caller has connected to finished() by then.
    QTimer::singleShot(0, task, [task, filepath, filename, debug] { task->Start(filepath, filename, debug); });
    return task;
}

HttpCall* PDFFileBuilder::Upload(const QString& key, const QString& url, const QString& sourceFile,
                                 const QString& targetFormat, QObject* parent, HttpCall::Done done) {
    // The parent owns the call, and deleting either one abandons the request. A failure to open
    // the source still reaches done later, after this function has returned.
    auto* call = new HttpCall(key, ConversionReply::MAX_BYTES, std::move(done), parent);
    call->Post(QUrl(url), sourceFile, targetFormat);
    return call;
}

HttpCall* PDFFileBuilder::Query(const QString& key, const QString& url, QObject* parent, HttpCall::Done done) {
    auto* call = new HttpCall(key, ConversionReply::MAX_BYTES, std::move(done), parent);
    // The empty file name makes the call collect the reply in memory, bounded by MAX_BYTES.
    call->Get(QUrl(url), {});
    return call;
}

HttpCall* PDFFileBuilder::Download(const QString& key, const QString& url, const QString& file, qint64 maxBytes,
                                   QObject* parent, HttpCall::Done done) {
    // Here the bound comes from the caller, since a converted file may be far larger than a status
    // reply.
    auto* call = new HttpCall(key, maxBytes, std::move(done), parent);
    call->Get(QUrl(url), file);
    return call;
}

void PDFFileBuilder::SetInstallDataPath(const QString& path) { InstallDataPathSetting() = path; }

// Setting an empty path brings back the default. The fallback needs a QCoreApplication instance to
// exist.
QString PDFFileBuilder::InstallDataPath() {
    if (!InstallDataPathSetting().isEmpty()) return InstallDataPathSetting();
    return QCoreApplication::applicationDirPath();
}
