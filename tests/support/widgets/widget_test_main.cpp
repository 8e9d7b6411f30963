// Test entry for widgets: the offscreen platform unless a display was chosen explicitly.
#include "support/isolated_home.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    vexlow::test::IsolatedHome home;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
