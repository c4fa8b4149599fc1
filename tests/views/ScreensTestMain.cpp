#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>

// GoogleTest main for the screens: widgets need a QApplication (offscreen in
// CI) and the stores must stay out of the user's own folders.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
