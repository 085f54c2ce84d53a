// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/MenuScene.h"

#include "core/DataHandler.h"
#include "core/Log.h"
#include "screens/AboutBox.h"
#include "screens/SettingsPanel.h"
#include "ui/ColorScheme.h"
#include "screens/SceneManager.h"
#include "ui/Colors.h"
#include "ui/Guard.h"
#include "ui/Retranslate.h"
#include "ui/Theme.h"

#include <QFrame>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

QPushButton* MenuButton(const char* name, std::function<QString()> text, QWidget* parent) {
    auto* button = new QPushButton(parent);
    Retranslate::Text(button, std::move(text));
    button->setObjectName(QString::fromLatin1(name));
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setCursor(Qt::PointingHandCursor);
    // Sizes in the style sheet: its min-width would override setMinimumWidth.
    button->setProperty("role", QStringLiteral("menu"));
    return button;
}

enum class CornerSign { About, Settings };

// A sign drawn in the accent: an "i" in a ring (about), three sliders (settings).
QIcon SignIcon(CornerSign sign) {
    QPixmap pixmap(56, 56);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink = Colors::Ink(Colors::Accent);
    painter.setPen(QPen(ink, 4, Qt::SolidLine, Qt::RoundCap));
    if (sign == CornerSign::About) {
        painter.drawEllipse(QRectF(6, 6, 44, 44));
        painter.drawLine(QPointF(28, 25), QPointF(28, 39));
        painter.setPen(Qt::NoPen);
        painter.setBrush(ink);
        painter.drawEllipse(QPointF(28, 17), 3, 3);
    } else {
        const qreal knobs[] = {36, 18, 30};
        for (int i = 0; i < 3; ++i) {
            const qreal y = 12 + i * 16;
            painter.setPen(QPen(ink, 4, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(QPointF(8, y), QPointF(48, y));
            painter.setPen(Qt::NoPen);
            painter.setBrush(ink);
            painter.drawEllipse(QPointF(knobs[i], y), 6, 6);
        }
    }
    return QIcon(pixmap);
}

// The height the corner buttons take at the top of an upright menu.
constexpr int CORNER_ROOM = 60;

// A square button with one sign on it, named for the reader by `name`.
QPushButton* CornerButton(const char* objectName, CornerSign sign, std::function<QString()> name, QWidget* parent) {
    auto* button = new QPushButton(parent);
    Theme::Repaint(button, [button, sign] { button->setIcon(SignIcon(sign)); });
    button->setIconSize(QSize(28, 28));
    button->setObjectName(QString::fromLatin1(objectName));
    button->setProperty("flat", true);
    button->setProperty("role", QStringLiteral("corner"));
    button->setCursor(Qt::PointingHandCursor);
    Retranslate::AccessibleName(button, std::move(name), true);
    return button;
}

}  // namespace

MenuScene::MenuScene(const ScreenContext& context, QWidget* parent) : Scene(QStringLiteral("MenuScene"), context, parent) {
    auto* column = new QVBoxLayout(this);
    m_column = column;
    column->setContentsMargins(32, 48, 32, 48);
    column->setSpacing(18);
    column->addStretch(3);

    titleText = new QLabel(QStringLiteral("PELORAMA"), this);
    titleText->setObjectName(QStringLiteral("titleText"));
    titleText->setAlignment(Qt::AlignCenter);
    titleText->setProperty("role", QStringLiteral("title"));
    UpdateTitleSize();
    column->addWidget(titleText, 0, Qt::AlignHCenter);

    auto* stripe = new QFrame(this);
    stripe->setObjectName(QStringLiteral("titleStripe"));
    stripe->setFixedSize(96, 4);
    column->addWidget(stripe, 0, Qt::AlignHCenter);

    auto* subtitle = new QLabel(this);
    Retranslate::Text(subtitle, [] { return tr("Race companion for the cycling board game"); });
    subtitle->setObjectName(QStringLiteral("subtitleText"));
    subtitle->setAlignment(Qt::AlignCenter);
    subtitle->setWordWrap(true);
    subtitle->setProperty("role", QStringLiteral("caption"));
    column->addWidget(subtitle);

    column->addStretch(2);

    newGameBtn = MenuButton("newGameBtn", [] { return tr("New game"); }, this);
    Theme::SetAccent(newGameBtn);
    savedGamesBtn = MenuButton("savedGamesBtn", [] { return tr("Saved games"); }, this);
    quitBtn = MenuButton("quitBtn", [] { return tr("Quit"); }, this);
    for (QPushButton* button : {newGameBtn, savedGamesBtn, quitBtn}) column->addWidget(button, 0, Qt::AlignHCenter);

    // The quiet buttons keep to the top right corner, out of the column: a phone on its side has
    // no height to spare for another row.
    cornerBar = new QWidget(this);
    cornerBar->setObjectName(QStringLiteral("cornerBar"));
    auto* corner = new QHBoxLayout(cornerBar);
    corner->setContentsMargins(0, 0, 0, 0);
    corner->setSpacing(4);
    aboutBtn = CornerButton("aboutBtn", CornerSign::About, [] { return tr("About"); }, cornerBar);
    settingsBtn = CornerButton("settingsBtn", CornerSign::Settings, [] { return tr("Settings"); }, cornerBar);
    corner->addWidget(settingsBtn);
    corner->addWidget(aboutBtn);

    column->addStretch(3);

    Guard::Connect(newGameBtn, &QPushButton::clicked, this, [this] { NewGame(); }, "the new game button");
    Guard::Connect(savedGamesBtn, &QPushButton::clicked, this, [this] { OpenSavedGames(); }, "the saved games button");
    Guard::Connect(quitBtn, &QPushButton::clicked, this, [this] { Quit(); }, "the quit button");
    Guard::Connect(settingsBtn, &QPushButton::clicked, this, [this] { OpenSettings(); }, "the settings button");
    Guard::Connect(aboutBtn, &QPushButton::clicked, this, [this] { OpenAbout(); }, "the about button");
}

void MenuScene::NewGame() {
    // From the menu, moving forward starts index 1 and so begins a new game.
    if (SceneManager* sequencer = Sequencer()) sequencer->NextScene();
}

// The screen is built at most once and then reused; if the builder returns null, the next click
// tries it again.
void MenuScene::OpenSavedGames() {
    if (!loadScene && buildLoadScene) loadScene = buildLoadScene();
    if (!loadScene) {
        Log::Error("The menu has no saved games screen to open");
        return;
    }
    loadScene->RunScene();
}

void MenuScene::Quit() {
    if (SceneManager* sequencer = Sequencer()) sequencer->ExitApp();
}

void MenuScene::OpenSettings() {
    if (!settingsPanel) settingsPanel = new SettingsPanel(m_context.colorScheme, this, m_context.language);
    settingsPanel->Open();
}

void MenuScene::OpenAbout() {
    if (!aboutBox) aboutBox = new AboutBox(QString::fromStdString(DataHandler::DataFolder()), this);
    aboutBox->Open();
}

// May return null after logging, so callers must test the result.
SceneManager* MenuScene::Sequencer() const {
    if (!m_context.sceneManager) Log::Error("The menu has no screen sequencer to move on with");
    return m_context.sceneManager;
}

void MenuScene::resizeEvent(QResizeEvent* event) {
    Scene::resizeEvent(event);
    // A small phone gets narrower margins and a smaller title, a landscape phone less air
    // between the lines: the whole title and every button stay on screen.
    // The lowest (a small phone on its side) lower buttons besides.
    const bool narrow = width() < 400;
    const bool low = height() < 560;
    const bool lowest = height() < 400;
    // Upright, the title keeps below the corner buttons; on its side it is beside them.
    const int top = std::max(lowest ? 8 : low ? 16 : 48, height() > width() ? CORNER_ROOM : 0);
    m_column->setContentsMargins(narrow ? 20 : 32, top, narrow ? 20 : 32, lowest ? 8 : low ? 16 : 48);
    m_column->setSpacing(low ? 10 : 18);
    for (QPushButton* button : {newGameBtn, savedGamesBtn, quitBtn}) Theme::SetFlag(button, "low", lowest);
    UpdateTitleSize();
    cornerBar->adjustSize();
    cornerBar->move(width() - cornerBar->width() - 6, 6);
}

// Low height counts too: at 800 x 390 the title is flagged though the side margins stay wide.
void MenuScene::UpdateTitleSize() { Theme::SetFlag(titleText, "narrow", width() < 400 || height() < 400); }
