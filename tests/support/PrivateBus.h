// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QProcess>
#include <QString>
#include <QVariantList>
#include <set>
#include <string>
#include <vector>

// A session bus of the test's own: a dbus-daemon started for the test and stopped with it.
class PrivateBus {
public:
    PrivateBus() {
        m_daemon.start(QStringLiteral(DBUS_DAEMON),
                       {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        if (m_daemon.waitForStarted(5000) && m_daemon.waitForReadyRead(5000))
            address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    }
    ~PrivateBus() {
        for (const QString& name : m_names) QDBusConnection::disconnectFromBus(name);
        m_daemon.kill();
        m_daemon.waitForFinished(5000);
    }
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    // A connection of its own to the bus, under `name`.
    QDBusConnection Connect(const QString& name) {
        m_names.push_back(name);
        return QDBusConnection::connectToBus(address, name);
    }

    QString address;

private:
    QProcess m_daemon;
    std::vector<QString> m_names;
};

// The desktop's screen saver as far as Inhibit and UnInhibit go: hands out cookies and keeps
// the ones not given back.
class FakeScreenSaver : public QDBusVirtualObject {
public:
    struct Call {
        QString method;
        QVariantList arguments;
    };
    std::vector<Call> calls;
    std::set<quint32> held;

    std::vector<std::string> Methods() const {
        std::vector<std::string> methods;
        for (const Call& call : calls) methods.push_back(call.method.toStdString());
        return methods;
    }
    // The arguments of call `index` as text.
    std::vector<std::string> Arguments(std::size_t index) const {
        std::vector<std::string> texts;
        for (const QVariant& argument : calls.at(index).arguments) texts.push_back(argument.toString().toStdString());
        return texts;
    }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.interface() != QLatin1String("org.freedesktop.ScreenSaver")) return false;
        calls.push_back({message.member(), message.arguments()});
        if (message.member() == QLatin1String("Inhibit")) {
            const quint32 cookie = m_next++;
            held.insert(cookie);
            connection.send(message.createReply(QVariant::fromValue(cookie)));
        } else if (message.member() == QLatin1String("UnInhibit")) {
            held.erase(message.arguments().value(0).toUInt());
            connection.send(message.createReply());
        } else {
            return false;
        }
        return true;
    }
    QString introspect(const QString&) const override { return {}; }

private:
    quint32 m_next = 7001;
};
