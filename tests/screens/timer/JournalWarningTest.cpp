// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileFaults.h"
#include "TimerFixture.h"

#include <QRect>
#include <filesystem>
#include <map>

#include "screens/UndoBar.h"

namespace fs = std::filesystem;

namespace {

// Where every control of the timer panel is, by name, in the panel's coordinates.
std::map<QString, QRect> Controls(QWidget* panel) {
    std::map<QString, QRect> where;
    for (QAbstractButton* button : panel->findChildren<QAbstractButton*>())
        if (button->isVisible()) where[button->objectName()] = QRect(button->mapTo(panel, QPoint(0, 0)), button->size());
    return where;
}

}  // namespace

class JournalWarningTest : public TimerFixture {
protected:
    std::string Journal() const { return (data.Path() / "recovery.jsonl").string(); }
    QLabel* Warning() const { return timer->journalWarning; }
    bool WarningShown() const { return Warning()->isVisible(); }
    std::string WarningText() const { return Warning()->text().toStdString(); }
};

// An entry that cannot be journalled is told at once, on the timer, in the system's words; the
// warning moves no control and covers none, takes no tap, lasts over the next entries and goes
// at the first entry written again. Upright and on its side.
TEST_F(JournalWarningTest, AnEntryThatCannotBeKeptIsToldAtOnceUntilWritingWorksAgain) {
    enum class Fault { FolderAtPath, FullDisk };
    struct Case {
        const char* rule;
        Fault fault;
        bool landscape;
        const char* reason;
        const char* screenshot;
    };
    const Case cases[] = {
        {"a folder at the journal's path", Fault::FolderAtPath, false, "Is a directory", nullptr},
        {"a full disk", Fault::FullDisk, false, "No space left on device", "journal-not-kept-warning.png"},
        {"a full disk, on its side", Fault::FullDisk, true, "No space left on device", nullptr},
    };
    for (const Case& c : cases) {
        const int w = c.landscape ? HEIGHT : WIDTH, h = c.landscape ? WIDTH : HEIGHT;
        window->resize(w, h);
        for (Scene* scene : scenes) scene->setGeometry(0, 0, w, h);
        NewGame();
        manager->SetRecoveryFile(Journal());
        fs::remove_all(Journal());
        sequencer->StartScene(SceneManager::GAME_TIMER);
        Settle();
        Click(timer, "endTurnBtn");
        ASSERT_FALSE(WarningShown()) << c.rule << ": the journal is written";
        // The undo offer is up too, as after any entry.
        const std::map<QString, QRect> before = Controls(timer->timerPanel);

        std::unique_ptr<TinyDisk> full;
        if (c.fault == Fault::FolderAtPath) {
            fs::remove(Journal());
            fs::create_directory(Journal());
        } else {
            full = std::make_unique<TinyDisk>(0);
        }
        Click(timer, "endTurnBtn");
        ASSERT_TRUE(WarningShown()) << c.rule;
        EXPECT_EQ(WarningText(), std::string("Entries are not being kept: ") + c.reason + ". Save the game or free space.")
            << c.rule;
        EXPECT_TRUE(timer->undoBar->isVisible()) << c.rule << ": the entry is in the game all the same";
        EXPECT_EQ(Plain(timer->turnText), "3") << c.rule;
        Settle();
        EXPECT_EQ(Controls(timer->timerPanel), before) << c.rule << ": no control moved";
        const QRect warning = Warning()->geometry();
        EXPECT_TRUE(timer->timerPanel->rect().contains(warning)) << c.rule;
        for (const auto& [name, rect] : Controls(timer->timerPanel))
            EXPECT_FALSE(warning.intersects(rect)) << c.rule << ": the warning covers " << name.toStdString();
        EXPECT_FALSE(warning.intersects(QRect(timer->undoBar->mapTo(timer->timerPanel, QPoint(0, 0)), timer->undoBar->size())))
            << c.rule << ": the warning covers the undo offer";
        EXPECT_TRUE(Warning()->testAttribute(Qt::WA_TransparentForMouseEvents)) << c.rule;
        if (c.screenshot) Screenshot(c.screenshot);

        // It lasts while entries still cannot be kept.
        Click(timer, "endTurnBtn");
        EXPECT_TRUE(WarningShown()) << c.rule;

        full.reset();
        fs::remove_all(Journal());
        Click(timer, "endTurnBtn");
        EXPECT_FALSE(WarningShown()) << c.rule << ": writing works again";
        EXPECT_EQ(RecoveryJournal(Journal()).Read()->data.entries.Vec(), session().data.entries.Vec())
            << c.rule << ": the journal holds every entry again";
    }
}

// Saving keeps the entries the journal could not: the warning goes with a save that worked.
TEST_F(JournalWarningTest, ASaveThatWorksTakesTheWarningAway) {
    manager->SetRecoveryFile(Journal());
    Click(timer, "endTurnBtn");
    fs::remove(Journal());
    fs::create_directory(Journal());
    Click(timer, "endTurnBtn");
    ASSERT_TRUE(WarningShown());
    Click(timer->saveBtn);
    overlay->Hide();
    EXPECT_FALSE(WarningShown());
}
