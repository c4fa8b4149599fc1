// trelmo-devserver: the sample company of the development launch mode, on
// 127.0.0.1.
#include "DevServer.h"
#include "SampleCompany.h"

#include "frontal/RemoteClassRegistry.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

// Reads the options, builds the sample company from them, then serves it until the event loop
// ends. Exit code 2 means an unusable port and 1 a failure to listen; otherwise the code is that
// of the event loop.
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
    // The sample account is data of this server, set here like the port.
    const SampleCompany::Account defaults;
    const QCommandLineOption userOption(QStringLiteral("user"), QStringLiteral("Sample user (default demo)."),
                                        QStringLiteral("name"), defaults.login);
    // The default is lowered only for the option; the value is put in upper case again when the
    // account is filled.
    const QCommandLineOption passwordOption(QStringLiteral("password"),
                                            QStringLiteral("Sample user's password (default demo)."),
                                            QStringLiteral("password"), defaults.password.toLower());
    const QCommandLineOption clientOption(QStringLiteral("client"),
                                          QStringLiteral("Sample client number (default DEMO)."),
                                          QStringLiteral("number"), defaults.client);
    parser.addOption(userOption);
    parser.addOption(passwordOption);
    parser.addOption(clientOption);
    const QCommandLineOption missionsDelayOption(
        QStringLiteral("missions-delay"),
        QStringLiteral("Milliseconds before the answer to a mission sending (default 0)."), QStringLiteral("ms"),
        QStringLiteral("0"));
    const QCommandLineOption missionsFaultOption(QStringLiteral("missions-fault-first"),
                                                 QStringLiteral("The first mission sending fails."));
    parser.addOption(missionsDelayOption);
    parser.addOption(missionsFaultOption);
    // Needs the application object and every option added beforehand. On --help or an unknown
    // option it ends the process itself, so the code below sees only accepted options.
    parser.process(app);

    bool ok = false;
    const uint port = parser.value(portOption).toUInt(&ok);
    QTextStream err(stderr);
    // "abc" and "-1" fail to parse, while 70000 parses but is too large; without the range test
    // the cast to quint16 below would turn it into 4464.
    if (!ok || port > 65535) {
        err << "trelmo-devserver: not a port: " << parser.value(portOption) << '\n';
        return 2;
    }

    // As the app sends them: user in lower case, password and client number
    // in upper case.
    SampleCompany::Account account;
    account.login = parser.value(userOption).trimmed().toLower();
    // Unlike the login and client number, the password isn't trimmed, so spaces around it count.
    account.password = parser.value(passwordOption).toUpper();
    account.client = parser.value(clientOption).trimmed().toUpper();
    SampleCompany company(account);
    SampleMissions::Options missions;
    // Text that isn't a number converts to 0 and a negative delay is raised to 0, so "abc" and
    // "-50" both mean no delay.
    missions.replyDelayMs = qMax(0, parser.value(missionsDelayOption).toInt());
    missions.faultFirstSend = parser.isSet(missionsFaultOption);
    company.missions().setOptions(missions);
    // The server receives the company's address. Declaring company first makes it outlive the
    // server, since locals are destroyed in reverse order.
    DevServer server(&company, &RemoteClassRegistry::instance());
    const quint16 listening = server.listen(quint16(port));
    if (listening == 0) {
        err << "trelmo-devserver: cannot listen on 127.0.0.1:" << port << '\n';
        return 1;
    }
    // Shows the port that listen() returned, not the one requested, and the account after its
    // change of case. The line goes out before exec() blocks, so whoever started the process can
    // wait for it.
    QTextStream(stdout) << "trelmo-devserver: listening on http://127.0.0.1:" << listening << "/ (user "
                        << company.account().login << ", client number " << company.account().client << ")\n"
                        << Qt::flush;
    return app.exec();
}
