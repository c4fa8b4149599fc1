#include "TrelmoMobilite.h"
#include "platform/ui/FirstFrame.h"
#include "platform/ui/FirstFrameReport.h"
#include "platform/ui/QtTranslations.h"
#include "platform/ui/TextSize.h"
#include "plenor/fiche/PictureJpeg.h"
#include "views/components/skins/TrelmoButtonSkin.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TrelmoMobilite"));
    QApplication::setOrganizationName(QStringLiteral("Trelmo"));
    QApplication::setApplicationVersion(QStringLiteral(TRELMO_APP_VERSION));

    ui::TextSize::applyToApplication();
    QApplication::setStyle(new TrelmoButtonSkin);
    // First in line, before what waits for the first frame.
    ui::FirstFrameReport::startIfAsked();
    // The app speaks French, Qt's own dialogs and menus too; the login frame
    // shows none of them, so the catalogs load once it is drawn.
    ui::FirstFrame::whenDrawn([] { ui::QtTranslations::install(QLocale(QLocale::French, QLocale::France)); });
    // Photos and signatures travel as JPEG; their fields say so when it is
    // missing. Looking loads every image plugin: after the login frame.
    ui::FirstFrame::whenDrawn([] { PictureJpeg::checkAtStartup(); });
    TrelmoMobilite window;
    window.show();
    return app.exec();
}
