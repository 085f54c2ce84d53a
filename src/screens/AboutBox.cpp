// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/AboutBox.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QLabel* Line(const char* name, const QString& text, const char* role, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    if (role) label->setProperty("role", QString::fromLatin1(role));
    return label;
}

}  // namespace

AboutBox::AboutBox(const QString& dataFolder, QWidget* parent)
    : MenuSheet(QStringLiteral("aboutSheet"), QStringLiteral("Pelorama"), parent) {
    versionText = Line("versionText", QStringLiteral("Version %1").arg(QCoreApplication::applicationVersion()),
                       "subtitle", box);
    auto* what = Line("whatText", QStringLiteral("Race companion for the cycling board game"), nullptr, box);
    licenceText = Line("licenceText",
                       QStringLiteral("Free software under the GNU General Public License, version 3 or "
                                      "later (%1).")
                           .arg(QLatin1String(LICENCE)),
                       nullptr, box);
    creditText = Line("creditText", QStringLiteral("Made by the Pelorama developers, with Qt and the DejaVu fonts."),
                      "note", box);
    auto* folderTitle = Line("dataFolderTitle", QStringLiteral("GAMES ARE KEPT IN"), "section", box);
    // A long path has no spaces to wrap at: it may break after any slash.
    QString breakable = dataFolder;
    breakable.replace(QLatin1Char('/'), QStringLiteral("/\u200B"));
    dataFolderText = Line("dataFolderText", breakable, nullptr, box);
    dataFolderText->setAccessibleName(dataFolder);
    for (QLabel* label : {versionText, what, licenceText, creditText, folderTitle, dataFolderText})
        Rows()->addWidget(label);
}
