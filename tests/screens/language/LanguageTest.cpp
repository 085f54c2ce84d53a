// SPDX-License-Identifier: GPL-3.0-or-later
// The app speaks the player's language: each catalogue is built in whole, the language follows
// the system or the player's choice, and a choice made in the settings reaches every screen at
// once, one already shown included.
#include <QApplication>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTranslator>
#include <gtest/gtest.h>
#include <memory>

#include "Catalogues.h"
#include "PlayerTaps.h"
#include "TempDir.h"
#include "app/AppWindow.h"
#include "screens/AboutBox.h"
#include "screens/MenuScene.h"
#include "screens/SettingsPanel.h"
#include "ui/Language.h"
#include "ui/Theme.h"

namespace {

// Checks the app's languages at three levels: the catalogue files against the built-in ones, the
// rule that picks a language, and the settings panel in a live window. The catalogue test needs no
// window and asks a translator directly. The rule test builds a Language from a settings file and
// a pretended system locale. The fixture joins both under an AppWindow and taps its buttons. The
// system locale and the default QLocale are shared by the whole process, so the tests that change
// them put them back.
QString Screenshot(const char* name) { return QStringLiteral(PELORAMA_SCREENSHOT_DIR "/") + QLatin1String(name); }

// Looked up by object name; the result is null if the panel has no label of that name.
QLabel* Section(SettingsPanel* panel) { return panel->findChild<QLabel*>(QStringLiteral("languageSection")); }

}  // namespace

// Every message of every .ts is translated, none left unfinished or obsolete, and the built-in
// catalogue gives each of them back.
TEST(Catalogue, EveryLanguageIsCompleteAndBuiltIn) {
    for (const QString& code : Catalogues::Translated()) {
        SCOPED_TRACE(code.toStdString());
        const std::vector<Catalogues::Message> messages = Catalogues::Read(code);
        ASSERT_FALSE(messages.empty()) << "no translations/pelorama_" << code.toStdString() << ".ts";
        QTranslator translator;
        // Loads the catalogue straight from the built-in directory, without a Language, so a
        // failure here is about the catalogue and not about how a language is chosen.
        ASSERT_TRUE(translator.load(QStringLiteral("pelorama_") + code, QLatin1String(Language::CATALOGUES)));
        for (const Catalogues::Message& m : messages) {
            const std::string what = m.context.toStdString() + ": " + m.source.toStdString();
            EXPECT_TRUE(m.type.isEmpty()) << what << " is " << m.type.toStdString();
            ASSERT_FALSE(m.translations.isEmpty()) << what;
            for (const QString& form : m.translations) EXPECT_FALSE(form.trimmed().isEmpty()) << what;
            // What the app gets at run time is what the file says.
            const QByteArray comment = m.comment.toUtf8();
            // A count of 1 asks for the singular of a plural message, and -1 means the message has
            // no count. That is why the answer is compared with the first form. The translator
            // itself leaves %n in place, so the text can be compared as written. A message missing
            // from the catalogue gives a null string and fails, since the first form was found not
            // to be blank.
            const QString built = translator.translate(m.context.toUtf8().constData(), m.source.toUtf8().constData(),
                                                       m.comment.isEmpty() ? nullptr : comment.constData(),
                                                       m.plural ? 1 : -1);
            EXPECT_EQ(built, m.translations.first()) << what;
            // Every argument of the English text is in the translation.
            for (int n = 1; n <= 9; ++n) {
                // For a source with %1 and %2, each form of the translation must hold both marks;
                // their order is free, as other languages may turn the sentence round.
                const QString mark = QStringLiteral("%") + QString::number(n);
                if (!m.source.contains(mark)) continue;
                for (const QString& form : m.translations) {
                    EXPECT_TRUE(form.contains(mark)) << what << " loses " << mark.toStdString();
                }
            }
            // The singular needs %n too: a form that spells the number out fails.
            if (!m.plural) continue;
            for (const QString& form : m.translations) {
                EXPECT_TRUE(form.contains(QLatin1String("%n"))) << what;
            }
        }
    }
}

// Which language the texts are in, from the system's locale and the choice kept in the
// settings.
TEST(Language, FollowsTheSystemUnlessThePlayerChose) {
    // The stored value is written to the settings file before the Language is built, and current
    // is the code the Language must then report.
    struct Case {
        const char* rule;
        const char* system;
        const char* stored;
        const char* current;
    };
    const Case cases[] = {
        {"a German desktop gets German", "de_DE", "", "de"},
        {"Belgian Dutch is Dutch", "nl_BE", "", "nl"},
        {"Swiss Italian is Italian", "it_CH", "", "it"},
        {"an English desktop keeps the source texts", "en_US", "", "en"},
        {"a language without a catalogue is English", "pt_BR", "", "en"},
        {"the player's choice wins over the system", "fr_FR", "es", "es"},
        {"English can be chosen on a French desktop", "fr_FR", "en", "en"},
        {"an unknown stored choice follows the system", "de_AT", "xx", "de"},
    };
    // A Language changes the process's default locale, as the check on QLocale() below relies on,
    // so the one in force is kept and set again at the end.
    const QLocale before;
    for (const Case& c : cases) {
        // A fresh directory per case, so that no choice stored by one row is read by the next.
        TempDir dir;
        const QString file = QString::fromStdString(dir.Str()) + QStringLiteral("/settings.ini");
        // The temporary QSettings is destroyed at the end of this statement and writes its file
        // then, so the value is there for StoredChoice to read.
        QSettings(file, QSettings::IniFormat).setValue(QLatin1String(Language::SETTING), QLatin1String(c.stored));
        Language::SetSystemForTests(QLocale(QLatin1String(c.system)));
        {
            // The language lives only in this inner block; the check after it needs it gone.
            Language language(Language::StoredChoice(file));
            EXPECT_EQ(language.Current().toStdString(), c.current) << c.rule;
            const QString said = QCoreApplication::translate("MenuScene", "New game");
            // Works both ways: the text must equal its source when English is expected and must
            // differ for every other code.
            EXPECT_EQ(said == QLatin1String("New game"), std::string(c.current) == "en") << c.rule;
            // Dates and numbers in the language's way, in the system's country.
            if (std::string(c.stored).empty() || std::string(c.stored) == "xx") {
                // With nl_BE the texts are Dutch but the locale stays nl_BE, not nl_NL; with pt_BR
                // the texts are English and the locale is still pt_BR. Rows where the player's
                // choice wins are left out.
                EXPECT_EQ(QLocale().name(), QLocale(QLatin1String(c.system)).name()) << c.rule;
            }
        }
        EXPECT_EQ(QCoreApplication::translate("MenuScene", "New game"), QLatin1String("New game"))
            << c.rule << ": the texts go back to English with the language";
    }
    Language::SetSystemForTests(QLocale::c());
    QLocale::setDefault(before);
}

class LanguageSetting : public ::testing::Test {
protected:
    void SetUp() override {
        Theme::Apply(*qobject_cast<QApplication*>(QCoreApplication::instance()));
        // Set before the Language is built, so the window starts in English whatever the machine
        // running the test speaks.
        Language::SetSystemForTests(QLocale(QLatin1String("en_GB")));
        m_before = QLocale();
        settings = QString::fromStdString(data.Str()) + QStringLiteral("/settings.ini");
        // Built before the window, which gets only a plain pointer to it through the options.
        language = std::make_unique<Language>(Language::StoredChoice(settings));
        language->SetSettingsFile(settings);
        AppWindow::Options options{data.Str(), true};
        options.language = language.get();
        window = std::make_unique<AppWindow>(options);
        window->resize(360, 640);
        window->show();
        PlayerTaps::Settle();
        menu = window->findChild<MenuScene*>(QStringLiteral("MenuScene"));
    }
    void TearDown() override {
        window.reset();  // before the language it borrows
        language.reset();
        Language::SetSystemForTests(QLocale::c());
        QLocale::setDefault(m_before);
        PlayerTaps::Settle();
    }
    // The code is the end of the button's object name, so an empty code finds "languageBtn_", the
    // button for the system's language. Null if no button matches.
    QPushButton* LanguageButton(SettingsPanel* panel, const QString& code) {
        for (QPushButton* button : panel->languageBtns)
            if (button->objectName() == QStringLiteral("languageBtn_") + code) return button;
        return nullptr;
    }

    // Members are destroyed in reverse order, so the directory outlasts the language and the
    // window that use it.
    TempDir data;
    QString settings;
    QLocale m_before;
    std::unique_ptr<Language> language;
    std::unique_ptr<AppWindow> window;
    // Belongs to the window and is not valid once the window is reset.
    MenuScene* menu = nullptr;
};

// A tap on a language re-writes the menu behind the settings, the settings themselves and a box
// built earlier, remembers the choice, and a tap on English brings every text back as it was.
TEST_F(LanguageSetting, AChoiceReachesScreensAlreadyShownAtOnce) {
    // Opens the box once so that it exists before any change of language; it is closed but looked
    // up again in the loop.
    ASSERT_NO_FATAL_FAILURE(PlayerTaps::Tap(menu->aboutBtn));
    auto* about = window->findChild<AboutBox*>();
    ASSERT_NE(about, nullptr);
    const QString englishWhat = about->findChild<QLabel*>(QStringLiteral("whatText"))->text();
    about->Close();
    ASSERT_NO_FATAL_FAILURE(PlayerTaps::Tap(menu->settingsBtn));
    auto* panel = window->findChild<SettingsPanel*>();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->languageBtns.size(), Language::Choices().size());
    EXPECT_TRUE(LanguageButton(panel, QString())->isChecked()) << "the system's language by default";
    // Six texts from the menu, the panel and its language section. The arrays shown and back list
    // them in the same order, because they are compared by index.
    const QString english[] = {menu->newGameBtn->text(), menu->savedGamesBtn->text(), menu->settingsBtn->accessibleName(),
                               panel->heading->text(), panel->closeBtn->text(), Section(panel)->text()};
    EXPECT_EQ(english[0], QLatin1String("New game"));

    for (const QString& code : Catalogues::Translated()) {
        SCOPED_TRACE(code.toStdString());
        ASSERT_NO_FATAL_FAILURE(PlayerTaps::Tap(LanguageButton(panel, code)));
        PlayerTaps::Settle();
        EXPECT_EQ(language->Current(), code);
        EXPECT_TRUE(LanguageButton(panel, code)->isChecked());
        EXPECT_EQ(QSettings(settings, QSettings::IniFormat).value(QLatin1String(Language::SETTING)).toString(), code);
        // One English text can have several translations, as it may occur in more than one
        // context, so the text on screen has to be in the set and not equal to one string.
        const QHash<QString, QSet<QString>> to = Catalogues::SourcesTo(code);
        const QString shown[] = {menu->newGameBtn->text(), menu->savedGamesBtn->text(), menu->settingsBtn->accessibleName(),
                                 panel->heading->text(), panel->closeBtn->text(), Section(panel)->text()};
        for (int i = 0; i < 6; ++i) {
            // Tells a text that did not change from one that changed to something the catalogue
            // does not hold.
            EXPECT_NE(shown[i], english[i]) << "still in English: " << english[i].toStdString();
            EXPECT_TRUE(to.value(english[i]).contains(shown[i]))
                << shown[i].toStdString() << " is not what the catalogue makes of " << english[i].toStdString();
        }
        EXPECT_TRUE(to.value(englishWhat).contains(about->findChild<QLabel*>(QStringLiteral("whatText"))->text()))
            << "a box built before the change, and closed, follows it too";
        // Each language keeps its own name, whatever the language spoken.
        EXPECT_EQ(LanguageButton(panel, QStringLiteral("de"))->text(), QStringLiteral("Deutsch"));
        if (code == QLatin1String("de")) {
            EXPECT_TRUE(window->grab().save(Screenshot("language-setting.png")));
        }
    }
    ASSERT_NO_FATAL_FAILURE(PlayerTaps::Tap(LanguageButton(panel, QStringLiteral("en"))));
    PlayerTaps::Settle();
    const QString back[] = {menu->newGameBtn->text(), menu->savedGamesBtn->text(), menu->settingsBtn->accessibleName(),
                            panel->heading->text(), panel->closeBtn->text(), Section(panel)->text()};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(back[i], english[i]);
    // Back to the system's: English here, and kept as no choice.
    ASSERT_NO_FATAL_FAILURE(PlayerTaps::Tap(LanguageButton(panel, QString())));
    EXPECT_EQ(Language::StoredChoice(settings), QString());
    // The fixture made the system en_GB, so following it gives "en", the same code as the tap
    // before; the stored choice is what tells the two apart.
    EXPECT_EQ(language->Current(), QLatin1String("en"));
}
