// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <cstdlib>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // gtest_discover_tests runs this binary at build time without the tests' environment.
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A live page any test starts, even one a game's remembered choice turns on, listens on the
    // loopback only, never on the machine's network addresses.
    if (!std::getenv("PELORAMA_LIVE_ADDRESS")) qputenv("PELORAMA_LIVE_ADDRESS", "127.0.0.1");
    ::testing::InitGoogleMock(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
