// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ShareDialog.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QUrl>

// Names share outcomes and carries out a share in two ways, both of which call back before Share
// returns if they call back at all. The desktop one copies the path, opens the folder, tells the
// user and then reports; the fake one records the call and gives a preset answer.
const char* ShareDialog::ResultName(Result result) {
    switch (result) {
    case Result::Shared: return "Shared";
    case Result::NotShared: return "NotShared";
    case Result::Unknown: break;
    }
    return "Unknown";
}

void DesktopShareDialog::Share(const std::string& filePath, const std::string& /*subject*/,
                               Callback callback) {
    const QFileInfo file(QString::fromStdString(filePath));
    // Checked first, so a missing file leaves the clipboard untouched.
    if (!file.exists()) {
        if (tell) tell("The file to share is missing: " + filePath);
        if (callback) callback(Result::NotShared, "");
        return;
    }
    const QString nativePath = QDir::toNativeSeparators(file.absoluteFilePath());
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(nativePath);
    // Stays true when openFolder is off, so such a run reports Shared.
    bool opened = true;
    if (openFolder) opened = QDesktopServices::openUrl(QUrl::fromLocalFile(file.absolutePath()));
    if (tell) tell("The results are saved as " + nativePath.toStdString() + " (path copied to the clipboard).");
    if (callback) callback(opened ? Result::Shared : Result::NotShared, opened ? "file manager" : "clipboard");
}

void FakeShareDialog::Share(const std::string& filePath, const std::string& subject, Callback callback) {
    calls.push_back({filePath, subject});
    // Kept even when no answer is given, so a test can call it later.
    lastCallback = callback;
    if (answer && callback) callback(result, shareTarget);
}
