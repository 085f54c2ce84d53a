/*
 * Lays out a centred title, caption and three buttons in one column, then restyles that column on
 * each resize. The buttons carry no logic of their own: a click runs a method that either asks the
 * context's sequencer to move on or exit, or opens the saved-games screen directly. The sequencer
 * is looked up at each click, so a menu without one can still be shown. The column, title and
 * buttons built in the constructor are what the resize code later adjusts, so they must exist
 * before the first resize event.
 */
#include "screens/MenuScene.h"

#include "core/Log.h"
#include "screens/SceneManager.h"
#include "ui/Guard.h"
#include "ui/Theme.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPushButton* MenuButton(const char* name, const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setCursor(Qt::PointingHandCursor);
    // Sizes in the style sheet: its min-width would override setMinimumWidth.
    button->setProperty("role", QStringLiteral("menu"));
    return button;
}

}  // namespace

MenuScene::MenuScene(const ScreenContext& context, QWidget* parent) : Scene(QStringLiteral("MenuScene"), context, parent) {
    auto* column = new QVBoxLayout(this);
    m_column = column;
    column->setContentsMargins(32, 48, 32, 48);
    column->setSpacing(18);
    // The stretches share spare height 3:2:3; with 160 px to spare, 60 go above the title, 40
    // above the buttons and 60 below.
    column->addStretch(3);

    titleText = new QLabel(QStringLiteral("PELORAMA"), this);
    titleText->setObjectName(QStringLiteral("titleText"));
    titleText->setAlignment(Qt::AlignCenter);
    titleText->setProperty("role", QStringLiteral("title"));
    // Needs titleText to be set already; the size read here is provisional, and the resize event
    // sets the flag again.
    UpdateTitleSize();
    column->addWidget(titleText);

    auto* stripe = new QFrame(this);
    stripe->setObjectName(QStringLiteral("titleStripe"));
    stripe->setFixedSize(96, 4);
    column->addWidget(stripe, 0, Qt::AlignHCenter);

    auto* subtitle = new QLabel(QStringLiteral("Race companion for the cycling board game"), this);
    subtitle->setObjectName(QStringLiteral("subtitleText"));
    subtitle->setAlignment(Qt::AlignCenter);
    subtitle->setWordWrap(true);
    subtitle->setProperty("role", QStringLiteral("caption"));
    column->addWidget(subtitle);

    column->addStretch(2);

    newGameBtn = MenuButton("newGameBtn", QStringLiteral("New game"), this);
    Theme::SetAccent(newGameBtn);
    savedGamesBtn = MenuButton("savedGamesBtn", QStringLiteral("Saved games"), this);
    quitBtn = MenuButton("quitBtn", QStringLiteral("Quit"), this);
    // The centre alignment caps each button at its preferred width, so the expanding policy does
    // not stretch it across the column.
    for (QPushButton* button : {newGameBtn, savedGamesBtn, quitBtn}) column->addWidget(button, 0, Qt::AlignHCenter);

    column->addStretch(3);

    Guard::Connect(newGameBtn, &QPushButton::clicked, this, [this] { NewGame(); }, "the new game button");
    Guard::Connect(savedGamesBtn, &QPushButton::clicked, this, [this] { OpenSavedGames(); }, "the saved games button");
    Guard::Connect(quitBtn, &QPushButton::clicked, this, [this] { Quit(); }, "the quit button");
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
    // At 700 x 380 the sides stay 32, top and bottom drop to 8 and spacing to 10; at 360 x 640
    // only the sides shrink, to 20.
    m_column->setContentsMargins(narrow ? 20 : 32, lowest ? 8 : low ? 16 : 48, narrow ? 20 : 32, lowest ? 8 : low ? 16 : 48);
    m_column->setSpacing(low ? 10 : 18);
    for (QPushButton* button : {newGameBtn, savedGamesBtn, quitBtn}) Theme::SetFlag(button, "low", lowest);
    UpdateTitleSize();
}

// Low height counts too: at 800 x 390 the title is flagged though the side margins stay wide.
void MenuScene::UpdateTitleSize() { Theme::SetFlag(titleText, "narrow", width() < 400 || height() < 400); }
