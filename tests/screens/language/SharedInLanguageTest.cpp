// SPDX-License-Identifier: GPL-3.0-or-later
// What the players share is read by people: the share sheet, the standings picture and the
// printable report speak the app's language, and a person's reader finds it on the page.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <memory>
#include <string>

#include "Catalogues.h"
#include "Poppler.h"
#include "SmallGame.h"
#include "TempDir.h"
#include "core/SessionManager.h"
#include "screens/ShareSheet.h"
#include "share/ResultsFiles.h"
#include "ui/Theme.h"

namespace {

// Compares what is shared in each language with the same thing made in English beforehand. The
// first test keeps one sheet alive and changes the language around it; the second builds the
// report document, picture and PDF anew under each catalogue from one unchanged session. Texts are
// checked twice where it matters, as equal to the catalogue's and as different from the English,
// and the PDF is read back through Poppler as text.
QString Shot(const std::string& name) {
    // Saving an image does not create its directory; mkpath also succeeds when the directory is
    // already there.
    QDir().mkpath(QStringLiteral(PELORAMA_SCREENSHOT_DIR));
    return QStringLiteral(PELORAMA_SCREENSHOT_DIR "/") + QString::fromStdString(name);
}

// Answers in the language active at the moment of the call, so it has to be called while the
// catalogue's scope is alive.
std::string Said(const char* context, const char* source) {
    return QCoreApplication::translate(context, source).toStdString();
}

}  // namespace

TEST(SharedInLanguage, TheShareSheetSpeaksEachLanguage) {
    Theme::Apply(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    QWidget host;
    host.resize(360, 640);
    // Owned by host, which deletes it when the test ends.
    auto* sheet = new ShareSheet(&host);
    host.show();
    // Read before the loop, while the sheet still has the texts it was built with; they are the
    // keys for looking up each translation.
    const QString english = sheet->findChild<QLabel*>(QStringLiteral("shareTitle"))->text();
    const QString englishCancel = sheet->cancelBtn->text();
    for (const QString& code : Catalogues::Translated()) {
        SCOPED_TRACE(code.toStdString());
        // The sheet was built in English: the change reaches it where it stands.
        Catalogues::Scope language(code);
        const QHash<QString, QSet<QString>> to = Catalogues::SourcesTo(code);
        sheet->Open();
        QApplication::processEvents();
        const QString title = sheet->findChild<QLabel*>(QStringLiteral("shareTitle"))->text();
        EXPECT_NE(title, english);
        EXPECT_TRUE(to.value(english).contains(title)) << title.toStdString();
        EXPECT_TRUE(to.value(englishCancel).contains(sheet->cancelBtn->text())) << sheet->cancelBtn->text().toStdString();
        for (QPushButton* option : {sheet->pictureBtn, sheet->pdfBtn, sheet->csvBtn}) {
            const QString caption = option->findChild<QLabel*>(QStringLiteral("optionCaption"))->text();
            // The keys are the English sources, so a caption found among them was left
            // untranslated. This needs no list of the English captions.
            EXPECT_FALSE(to.contains(caption)) << "in English: " << caption.toStdString();
        }
        if (code == QLatin1String("it")) {
            EXPECT_TRUE(host.grab().save(Shot("lang-it-share-sheet.png")));
        }
        sheet->Close();
    }
}

TEST(SharedInLanguage, ThePictureAndTheReportSpeakTheLanguage) {
    SessionManager manager;
    StartSmallGame(manager, "22-12-26_ST");
    const Session& session = *manager.session;
    // Built before any catalogue is loaded; taken inside the loop it would be translated too and
    // the checks for a difference would fail.
    const ShareDocument english = ResultsFiles::ReportDocument(session);
    const std::string englishProgress = ResultsFiles::ProgressText(session);
    for (const QString& code : Catalogues::Translated()) {
        SCOPED_TRACE(code.toStdString());
        Catalogues::Scope language(code);
        const ShareDocument document = ResultsFiles::ReportDocument(session);
        ASSERT_EQ(document.sections.size(), english.sections.size());
        EXPECT_EQ(document.sections[0].title, Said("ResultsFiles", "General classification"));
        // The check above would also pass if both sides had stayed English; this one rules that
        // out.
        EXPECT_NE(document.sections[0].title, english.sections[0].title);
        EXPECT_EQ(document.sections[0].tables[0].title, Said("ResultsFiles", "Individual time"));
        // Names and times are the game's own, in any language.
        EXPECT_EQ(document.sections[0].tables[0].rows.size(), english.sections[0].tables[0].rows.size());
        for (std::size_t r = 0; r < document.sections[0].tables[0].rows.size(); ++r) {
            const auto& cells = document.sections[0].tables[0].rows[r].cells;
            const auto& englishCells = english.sections[0].tables[0].rows[r].cells;
            // Column 2 must match exactly. In column 4 only the presence of an H is compared,
            // which must be the same in both languages.
            EXPECT_EQ(cells[2], englishCells[2]);
            EXPECT_EQ(cells[4].find("H") != std::string::npos, englishCells[4].find("H") != std::string::npos);
        }

        const StandingsPicture::Data picture = ResultsFiles::PictureData(session);
        EXPECT_EQ(picture.stageText, ResultsFiles::ProgressText(session));
        // The two texts above come from the same language, so the one kept from before the loop
        // shows that it was translated.
        EXPECT_NE(picture.stageText, englishProgress);
        const QImage image = QImage::fromData(ResultsFiles::PictureBytes(session), "PNG");
        // Bytes that cannot be decoded as a PNG give a null image.
        ASSERT_FALSE(image.isNull());
        if (code == QLatin1String("fr")) {
            EXPECT_TRUE(image.save(Shot("lang-fr-standings-picture.png")));
        }

        TempDir dir;
        const std::string pdf = dir.Str() + "/results.pdf";
        ResultsFiles::WritePdf(session, pdf);
        const std::vector<std::string> pages = Poppler::PageTexts(pdf);
        // The checks below read pages[0], so an empty result has to stop the test here.
        ASSERT_FALSE(pages.empty());
        EXPECT_NE(pages[0].find(Said("ResultsFiles", "General classification")), std::string::npos) << pages[0];
        // The numbers go in after translation, as in the app's own texts: a report of three pages
        // must say "Page 1 of 3" in the language. The total is the number of pages Poppler found,
        // so a wrong count in the footer fails as well.
        EXPECT_NE(pages[0].find(QCoreApplication::translate("ReportPdf", "Page %1 of %2")
                                    .arg(1)
                                    .arg(static_cast<int>(pages.size()))
                                    .toStdString()),
                  std::string::npos)
            << pages[0];
        if (code == QLatin1String("de")) {
            // Renders only page 1. With -singlefile, pdftoppm adds ".png" to the given name and no
            // page number, which gives the path checked next.
            Poppler::Run(QStringLiteral("pdftoppm"),
                         {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"), QStringLiteral("-f"),
                          QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-singlefile"),
                          QString::fromStdString(pdf), Shot("lang-de-report-pdf-page-1")});
            EXPECT_TRUE(QFile::exists(Shot("lang-de-report-pdf-page-1.png")));
        }
    }
}
