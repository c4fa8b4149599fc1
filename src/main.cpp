#include "TrelmoMobilite.h"
#include "views/components/skins/TrelmoButtonSkin.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TrelmoMobilite"));
    QApplication::setOrganizationName(QStringLiteral("Trelmo"));
    QApplication::setApplicationVersion(QStringLiteral(TRELMO_APP_VERSION));

    QApplication::setStyle(new TrelmoButtonSkin);

    TrelmoMobilite window;
    window.show();
    return app.exec();
}
