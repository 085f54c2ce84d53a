// SPDX-License-Identifier: GPL-3.0-or-later
#include "live/LiveShare.h"

#include <QSettings>
#include <QTimer>

#include "core/SessionManager.h"
#include "live/LiveFeed.h"
#include "live/LiveNetwork.h"
#include "live/LiveServer.h"

namespace {

// Switches live sharing on and off for the current game and stores the choice under that game's
// key, hex-encoded so that "a/b" becomes live/shared/612f62 and its slash opens no settings group.
// SetOn does the switching: Start makes a listening server and then the feed that ties it to the
// session manager, and switching off destroys both. A game made or resumed queues FollowGame,
// which compares the stored choice with IsOn and calls SetOn only when they differ.
QString SettingOf(const std::string& key) {
    // A key is the player's text: kept as one settings key whatever its characters.
    return QStringLiteral("live/shared/") + QString::fromLatin1(QByteArray::fromStdString(key).toHex());
}

}  // namespace

LiveShare::LiveShare(SessionManager& manager, const QString& settingsFile, QObject* parent)
    : QObject(parent), m_manager(manager), m_settingsFile(settingsFile) {
    m_subscription = m_manager.Subscribe([this](const GameEvent& e) {
        // Another game: sharing as it was left for that one, once the change is over.
        if (e.change == GameChange::GameMade || e.change == GameChange::GameResumed)
            QTimer::singleShot(0, this, [this] { FollowGame(); });
    });
}

std::unique_ptr<QSettings> LiveShare::Settings() const {
    return m_settingsFile.isEmpty() ? std::make_unique<QSettings>()
                                    : std::make_unique<QSettings>(m_settingsFile, QSettings::IniFormat);
}

LiveShare::~LiveShare() {
    m_manager.Unsubscribe(m_subscription);
    // The feed holds on to the server it was built with, so it goes first, here and in SetOn.
    m_feed.reset();
    m_server.reset();
}

bool LiveShare::RememberedOn(const std::string& key) const { return Settings()->value(SettingOf(key), false).toBool(); }

void LiveShare::Remember(bool on) {
    if (m_manager.session) Settings()->setValue(SettingOf(m_manager.session->data.key), on);
}

bool LiveShare::IsOn() const { return m_server && m_server->IsListening(); }

QString LiveShare::Url() const { return IsOn() ? m_server->Url() : QString(); }

int LiveShare::Viewers() const { return m_server ? m_server->Viewers() : 0; }

bool LiveShare::Start() {
    m_problem.clear();
    const std::optional<QHostAddress> address = LiveNetwork::ListenAddress(&m_problem);
    if (!address) return false;
    // Kept local until it listens: on failure m_server is untouched and the error text is copied
    // out before this server is destroyed.
    auto server = std::make_unique<LiveServer>();
    if (!server->Start(*address, LiveNetwork::ListenPort(), LiveServer::NewToken())) {
        m_problem = server->Error();
        return false;
    }
    connect(server.get(), &LiveServer::ViewersChanged, this, &LiveShare::ViewersChanged);
    m_server = std::move(server);
    m_feed = std::make_unique<LiveFeed>(m_manager, *m_server);
    return true;
}

void LiveShare::SetOn(bool on) {
    // Nothing to switch, but the choice is still stored; Changed is not emitted.
    if (on == IsOn()) {
        Remember(on);
        return;
    }
    if (on) {
        // A failed start returns before Remember, so the choice stored earlier for this game stays
        // as it was.
        if (!Start()) {
            emit Changed();
            return;
        }
    } else {
        m_feed.reset();
        m_server.reset();  // closes every connection at once
        emit ViewersChanged(0);
    }
    Remember(on);
    emit Changed();
}

void LiveShare::FollowGame() {
    // With no session this is false and sharing stops. If both the old and the new game want
    // sharing, the running server and its address are kept.
    const bool wanted = m_manager.session && RememberedOn(m_manager.session->data.key);
    if (wanted != IsOn()) SetOn(wanted);
}
