// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "LogCapture.h"
#include "TempDir.h"
#include "core/DataHandler.h"

// A fresh data folder for the store, the log lines written during the test, and the store's
// fault hook cleared when the test ends (the log sink comes back with the fixture).
class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override { DataHandler::SetDataFolder(dir.Str()); }
    void TearDown() override { DataHandler::SetFaultHook(nullptr); }
    std::filesystem::path Saves() const { return dir.Path() / "saves"; }

    TempDir dir;
    LogCapture log;
};
