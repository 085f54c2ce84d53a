// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/AboutBox.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/Retranslate.h"

namespace {

// Fills a menu sheet with rows of text about the app and the folder its games are kept in. Each
// row is a word-wrapped label made by one helper, which takes its text as a function and an
// optional style role. The constructor makes the labels first and then adds them to the sheet's
// rows.
QLabel* Line(const char* name, std::function<QString()> text, const char* role, QWidget* parent) {
    auto* label = new QLabel(parent);
    Retranslate::Text(label, std::move(text));
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    if (role) label->setProperty("role", QString::fromLatin1(role));
    return label;
}

}  // namespace

AboutBox::AboutBox(const QString& dataFolder, QWidget* parent)
    : MenuSheet(QStringLiteral("aboutSheet"), QStringLiteral("Pelorama"), parent) {
    versionText = Line("versionText", [] { return tr("Version %1").arg(QCoreApplication::applicationVersion()); },
                       "subtitle", box);
    auto* what = Line("whatText", [] { return tr("Race companion for the cycling board game"); }, nullptr, box);
    licenceText = Line("licenceText",
                       [] {
                           return tr("Free software under the GNU General Public License, version 3 or "
                                     "later (%1).")
                               .arg(QLatin1String(LICENCE));
                       },
                       nullptr, box);
    creditText = Line("creditText", [] { return tr("Made by the Pelorama developers, with Qt and the DejaVu fonts."); },
                      "note", box);
    auto* folderTitle = Line("dataFolderTitle", [] { return tr("GAMES ARE KEPT IN"); }, "section", box);
    // A long path has no spaces to wrap at: it may break after any slash.
    QString breakable = dataFolder;
    // U+200B is a zero-width space: "/home/games" becomes "/", break, "home/", break, "games",
    // which looks the same but can wrap.
    breakable.replace(QLatin1Char('/'), QStringLiteral("/\u200B"));
    // The lambda holds its own copy of the path, since it can be called after the constructor's
    // local is gone.
    dataFolderText = Line("dataFolderText", [breakable] { return breakable; }, nullptr, box);
    // Assistive tools get the plain path, without the invisible characters.
    dataFolderText->setAccessibleName(dataFolder);
    // The order here is the order on screen, so the folder's title must come just before its path.
    for (QLabel* label : {versionText, what, licenceText, creditText, folderTitle, dataFolderText})
        Rows()->addWidget(label);
}
