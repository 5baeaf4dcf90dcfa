// SPDX-License-Identifier: GPL-3.0-or-later
// Entry point of the Qt test executables: one QApplication for the whole run,
// then GoogleTest. The offscreen platform is set by CTest; it is set here too
// so that a test binary started by hand needs no display either.
#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
