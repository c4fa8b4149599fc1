#include "TrelmoMobilite.h"
#include "platform/ui/QtTranslations.h"
#include "plenor/fiche/PictureJpeg.h"
#include "views/components/skins/TrelmoButtonSkin.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TrelmoMobilite"));
    QApplication::setOrganizationName(QStringLiteral("Trelmo"));
    QApplication::setApplicationVersion(QStringLiteral(TRELMO_APP_VERSION));

    // The app speaks French, Qt's own dialogs and menus too.
    ui::QtTranslations::install(QLocale(QLocale::French, QLocale::France));
    QApplication::setStyle(new TrelmoButtonSkin);
    // Photos and signatures travel as JPEG; their fields say so when it is missing.
    PictureJpeg::checkAtStartup();

    TrelmoMobilite window;
    window.show();
    return app.exec();
}
