// SPDX-License-Identifier: GPL-3.0-or-later
#include "../../support/TempDir.h"
#include "ui/ShareDialog.h"

#include <vector>

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <fstream>
#include <gtest/gtest.h>

// Checks the two ways of sharing a report: a fake that records each call, and the desktop one that
// copies the file's path to the clipboard and tells the player. Both give their answer through the
// callback before Share returns, so the tests read the result straight after the call.
TEST(ShareDialog, FakeRecordsTheCallAndAnswers) {
    FakeShareDialog fake;
    // Starting from Unknown makes a callback that never ran show up as a failure.
    ShareDialog::Result got = ShareDialog::Result::Unknown;
    std::string target;
    fake.Share("/data/results.csv", "Sharing Pelorama results", [&](ShareDialog::Result r, const std::string& t) {
        got = r;
        target = t;
    });
    ASSERT_EQ(fake.calls.size(), 1u);
    EXPECT_EQ(fake.calls[0].filePath, "/data/results.csv");
    EXPECT_EQ(fake.calls[0].subject, "Sharing Pelorama results");
    EXPECT_EQ(got, ShareDialog::Result::Shared);
    EXPECT_EQ(target, "fake");
}

TEST(ShareDialog, DesktopCopiesThePathOrReportsAMissingFile) {
    TempDir dir;
    const std::string file = dir.Str() + "/results.csv";
    std::ofstream(file) << "a;b\n";
    DesktopShareDialog desktop;
    // Keeps the test from opening a folder on the machine it runs on.
    desktop.openFolder = false;
    std::vector<std::string> told;
    desktop.tell = [&](const std::string& message) { told.push_back(message); };

    ShareDialog::Result got = ShareDialog::Result::Unknown;
    desktop.Share(file, "s", [&](ShareDialog::Result r, const std::string&) { got = r; });
    EXPECT_EQ(got, ShareDialog::Result::Shared);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QDir::toNativeSeparators(QString::fromStdString(file)));
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find(file), std::string::npos) << "the player learns where the report is: " << told[0];

    // The result still holds Shared from the first call, so NotShared proves that this call
    // answered too. The messages pile up, which puts this one at index 1.
    desktop.Share(dir.Str() + "/missing.csv", "s", [&](ShareDialog::Result r, const std::string&) { got = r; });
    EXPECT_EQ(got, ShareDialog::Result::NotShared);
    ASSERT_EQ(told.size(), 2u);
    EXPECT_NE(told[1].find("missing"), std::string::npos) << told[1];
    EXPECT_STREQ(ShareDialog::ResultName(ShareDialog::Result::NotShared), "NotShared");
}
