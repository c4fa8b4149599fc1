// The one GoogleTest entry point of every test program: screens need a
// QApplication (offscreen in CI), networking an event loop, and every run
// keeps its device stores and settings in folders of its own, so parallel
// test programs never share one and none writes the user's real data.
#include "platform/ui/TextSize.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    if (!home.isValid())
        return 2;
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_CACHE_HOME", home.filePath(QStringLiteral("cache")).toUtf8());

    int status = 0;
    {
        QApplication app(argc, argv);
        QApplication::setOrganizationName(QStringLiteral("TrelmoTests"));
        QApplication::setApplicationName(QStringLiteral("TrelmoMobilite"));
        // The phone's text size, as the application sets it, for every test alike.
        ui::TextSize::applyToApplication();
        ::testing::InitGoogleTest(&argc, argv);
        status = RUN_ALL_TESTS();
    }
    return status;
}
