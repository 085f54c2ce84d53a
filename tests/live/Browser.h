// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QWebSocket>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "LiveClient.h"
#include "TempDir.h"

// Debian's headless chromium driven over its debugging protocol, on 127.0.0.1 only: a page
// opened, its script's results read, the window's size and colour scheme set, screenshots
// taken. Every wait is bounded; the browser is stopped with the object.
class Browser {
public:
    Browser() {
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.start(QStringLiteral("chromium"),
                        {QStringLiteral("--headless"), QStringLiteral("--no-sandbox"), QStringLiteral("--disable-gpu"),
                         QStringLiteral("--no-first-run"), QStringLiteral("--disable-extensions"),
                         QStringLiteral("--disable-background-networking"), QStringLiteral("--disable-component-update"),
                         QStringLiteral("--disable-sync"), QStringLiteral("--disable-default-apps"),
                         QStringLiteral("--hide-scrollbars"), QStringLiteral("--mute-audio"),
                         QStringLiteral("--remote-debugging-address=127.0.0.1"), QStringLiteral("--remote-debugging-port=0"),
                         // Only this test's own client, named by the origin it gives.
                         QStringLiteral("--remote-allow-origins=http://127.0.0.1"),
                         QStringLiteral("--user-data-dir=") + QString::fromStdString(m_profile.Str()),
                         QStringLiteral("about:blank")});
        if (!m_process.waitForStarted(10000)) return;
        // "DevTools listening on ws://127.0.0.1:PORT/devtools/browser/ID"
        QByteArray err;
        const QRegularExpression listening(QStringLiteral("ws://127\\.0\\.0\\.1:(\\d+)/devtools/browser/"));
        quint16 port = 0;
        (void)QTest::qWaitFor([&] {
            err += m_process.readAllStandardError();
            const auto m = listening.match(QString::fromUtf8(err));
            if (m.hasMatch()) port = static_cast<quint16>(m.captured(1).toUInt());
            return port != 0 || m_process.state() == QProcess::NotRunning;
        }, 30000);
        if (port == 0) {
            m_problem = "chromium did not start: " + err.left(500).toStdString();
            return;
        }
        // The browser names its sockets after the host it was asked as: with the port.
        const LiveClient::Reply list = LiveClient::Exchange(
            port, "GET /json/list HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port) + "\r\n\r\n");
        try {
            for (const auto& target : nlohmann::json::parse(list.body.toStdString()))
                if (target.value("type", "") == "page" && m_pageSocket.empty()) m_pageSocket = target.value("webSocketDebuggerUrl", "");
        } catch (const nlohmann::json::exception& e) {
            m_problem = std::string("no list of pages: ") + e.what();
            return;
        }
        QObject::connect(&m_socket, &QWebSocket::textMessageReceived, [this](const QString& text) {
            const nlohmann::json m = nlohmann::json::parse(text.toStdString(), nullptr, false);
            if (m.is_discarded()) return;
            if (m.contains("id")) m_replies[m.at("id").get<int>()] = m;
            else if (m.value("method", "") == "Network.requestWillBeSent")
                requested.push_back(m.at("params").at("request").value("url", ""));
            else if (m.value("method", "") == "Network.webSocketCreated")
                requested.push_back(m.at("params").value("url", ""));
            else if (m.value("method", "") == "Runtime.exceptionThrown")
                errors.push_back(m.at("params").at("exceptionDetails").dump());
        });
        m_socket.open(QUrl(QString::fromStdString(m_pageSocket)));
        if (!QTest::qWaitFor([this] { return m_socket.state() == QAbstractSocket::ConnectedState; }, 10000)) {
            m_problem = "cannot reach the page's debugging socket " + m_pageSocket + ": " +
                        m_socket.errorString().toStdString();
            return;
        }
        Call("Network.enable");
        Call("Runtime.enable");
    }
    ~Browser() {
        m_socket.close();
        m_process.terminate();
        if (!m_process.waitForFinished(5000)) m_process.kill();
        m_process.waitForFinished(2000);
    }
    Browser(const Browser&) = delete;
    Browser& operator=(const Browser&) = delete;

    // Empty when the browser is ready.
    const std::string& Problem() const { return m_problem; }

    // One command and its reply's "result" (null when none came within the time).
    nlohmann::json Call(const std::string& method, const nlohmann::json& params = nlohmann::json::object(),
                        int timeoutMs = 15000) {
        const int id = ++m_lastId;
        nlohmann::json command = {{"id", id}, {"method", method}, {"params", params}};
        m_socket.sendTextMessage(QString::fromStdString(command.dump()));
        if (!QTest::qWaitFor([&] { return m_replies.count(id) != 0; }, timeoutMs)) return nullptr;
        const nlohmann::json reply = m_replies.at(id);
        m_replies.erase(id);
        return reply.value("result", nlohmann::json());
    }

    void Open(const QString& url) { Call("Page.navigate", {{"url", url.toStdString()}}); }

    // The value of a script expression in the page (JSON values come back as they are).
    nlohmann::json Evaluate(const std::string& expression) {
        const nlohmann::json r = Call("Runtime.evaluate", {{"expression", expression}, {"returnByValue", true}});
        if (r.is_null() || !r.contains("result")) return nullptr;
        return r.at("result").value("value", nlohmann::json());
    }
    // Waits (bounded) until `expression` is true in the page.
    bool WaitFor(const std::string& expression, int timeoutMs = 10000) {
        return QTest::qWaitFor([&] { return Evaluate("Boolean(" + expression + ")") == true; }, timeoutMs);
    }

    // A window of `width` × `height`, light or dark as the device's own scheme.
    void View(int width, int height, bool dark) {
        Call("Emulation.setDeviceMetricsOverride",
             {{"width", width}, {"height", height}, {"deviceScaleFactor", 1}, {"mobile", width < 600}});
        Call("Emulation.setEmulatedMedia",
             {{"features", nlohmann::json::array({{{"name", "prefers-color-scheme"}, {"value", dark ? "dark" : "light"}}})}});
    }

    bool Screenshot(const QString& file) {
        const nlohmann::json r = Call("Page.captureScreenshot", {{"format", "png"}});
        if (r.is_null() || !r.contains("data")) return false;
        QFile out(file);
        return out.open(QIODevice::WriteOnly) &&
               out.write(QByteArray::fromBase64(QByteArray::fromStdString(r.at("data").get<std::string>()))) > 0;
    }

    // Every address the page asked for, in order (documents, scripts, sockets).
    std::vector<std::string> requested;
    // The page's script errors.
    std::vector<std::string> errors;

private:
    TempDir m_profile;
    QProcess m_process;
    QWebSocket m_socket{QStringLiteral("http://127.0.0.1")};
    std::string m_pageSocket;
    std::string m_problem;
    int m_lastId = 0;
    std::map<int, nlohmann::json> m_replies;
};
