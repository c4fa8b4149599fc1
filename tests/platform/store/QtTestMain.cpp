#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QStandardPaths>

// GoogleTest main with a Qt application, for tests that need an event loop.
int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
