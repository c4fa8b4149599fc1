// trelmo-devserver: the sample company of the development launch mode, on
// 127.0.0.1.
#include "DevServer.h"
#include "SampleCompany.h"

#include "frontal/RemoteClassRegistry.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("trelmo-devserver"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Development server of the sample company, on 127.0.0.1."));
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("Port to listen on (default 8765)."),
                                        QStringLiteral("port"), QStringLiteral("8765"));
    parser.addOption(portOption);
    parser.process(app);

    bool ok = false;
    const uint port = parser.value(portOption).toUInt(&ok);
    QTextStream err(stderr);
    if (!ok || port > 65535) {
        err << "trelmo-devserver: not a port: " << parser.value(portOption) << '\n';
        return 2;
    }

    SampleCompany company;
    DevServer server(&company, &RemoteClassRegistry::instance());
    const quint16 listening = server.listen(quint16(port));
    if (listening == 0) {
        err << "trelmo-devserver: cannot listen on 127.0.0.1:" << port << '\n';
        return 1;
    }
    QTextStream(stdout) << "trelmo-devserver: listening on http://127.0.0.1:" << listening << "/ (user "
                        << company.account().login << ", client number " << company.account().client << ")\n"
                        << Qt::flush;
    return app.exec();
}
