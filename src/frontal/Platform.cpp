/*
 * Splits a root address into scheme, port and host, and joins them again in path(). Host names
 * come from setting(), which looks in the environment, then the settings file, then the build's
 * defaults, and caches the outcome under a lock. The constructor itself may call setting(),
 * through DNS_LYON2(), when an address leaves no host.
 */
#include "Platform.h"

#include "TrelmoMobiliteConstants.h"

#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QSettings>
#include <QStandardPaths>

#ifndef TRELMO_DEFAULT_DNS_LYON
#error "the build must give the default hosts (see records.cmake)"
#endif

namespace {

QString buildDefault(const QString &key)
{
    static const QHash<QString, QString> defaults{
        {QStringLiteral("DNS_LYON"), QStringLiteral(TRELMO_DEFAULT_DNS_LYON)},
        {QStringLiteral("DNS_LYON2"), QStringLiteral(TRELMO_DEFAULT_DNS_LYON2)},
        {QStringLiteral("HOST_V14"), QStringLiteral(TRELMO_DEFAULT_HOST_V14)},
        {QStringLiteral("HOST_LOCAL"), QStringLiteral(TRELMO_DEFAULT_HOST_LOCAL)},
        {QStringLiteral("HOST_DEV"), QStringLiteral(TRELMO_DEFAULT_HOST_DEV)},
    };
    // A key without a build default, such as HOST_STATS, gives a null string here, which lets
    // setting() go on to the caller's fallback.
    return defaults.value(key);
}

QString settingsFile()
{
    const QString named = qEnvironmentVariable("TRELMO_SETTINGS_FILE");
    if (!named.isEmpty())
        return named;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    // Empty when the platform offers no configuration folder; setting() then skips the file step.
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/servers.ini");
}

// A decimal port: digits only, in the range of TCP ports; 0 when it is not.
int readPort(const QString &text)
{
    // Five characters at most keeps the number well inside an int, so toInt() cannot overflow;
    // 99999 passes here and is turned down by the range check below.
    if (text.isEmpty() || text.size() > 5)
        return 0;
    // Signs and spaces are refused here, before toInt() could accept them.
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
    }
    const int port = text.toInt();
    return port <= 65535 ? port : 0;
}

} // namespace

Platform::Platform(const QString &url)
    : m_url(url)
{
    // The scheme is settled first because the default port below depends on it.
    m_ssl = url.contains(QLatin1String("https:"));

    // The port is the third ":" piece once the first "//" is gone.
    QString withoutSlashes = url;
    const qsizetype slashes = withoutSlashes.indexOf(QLatin1String("//"));
    if (slashes >= 0)
        withoutSlashes.remove(slashes, 2);
    const QStringList pieces = withoutSlashes.split(QLatin1Char(':'));
    m_port = 0;
    // With an https scheme, host:8443/ becomes the pieces "https", "host" and "8443/"; cutting at
    // the slash leaves 8443.
    if (pieces.size() >= 3) {
        QString piece = pieces.at(2);
        const qsizetype slash = piece.indexOf(QLatin1Char('/'));
        if (slash >= 0)
            piece.truncate(slash);
        m_port = readPort(piece);
    }
    // Zero stands for no usable port, whether it was absent, malformed or out of range.
    if (m_port == 0)
        m_port = m_ssl ? 443 : 80;

    auto removeFirst = [](QString &s, const QString &what) {
        const qsizetype at = s.indexOf(what);
        if (at >= 0)
            s.remove(at, what.size());
    };
    QString host = url;
    // Uses the port settled above, so an explicit :443 on a secure root is removed too; when the
    // port was only implied, nothing matches and the text is unchanged.
    removeFirst(host, QLatin1Char(':') + QString::number(m_port));
    removeFirst(host, QStringLiteral("http://"));
    removeFirst(host, QStringLiteral("https://"));
    if (host.isEmpty())
        host = DNS_LYON2();
    // Must follow the removal of the scheme, or the slash taken out would be one of its two.
    removeFirst(host, QStringLiteral("/"));
    m_dns = host;
}

QString Platform::path() const
{
    if (m_ssl)
        return QStringLiteral("https://") + m_dns + QLatin1Char('/');
    if (m_port == 80)
        return QStringLiteral("http://") + m_dns + QLatin1Char('/');
    // Only a plain base on a port other than 80 shows it: host and 8080 give host:8080/ after the
    // scheme.
    return QStringLiteral("http://") + m_dns + QLatin1Char(':') + QString::number(m_port)
        + QLatin1Char('/');
}

QString Platform::DNS_LYON()
{
    return setting(QStringLiteral("DNS_LYON"));
}

QString Platform::DNS_LYON2()
{
    return setting(QStringLiteral("DNS_LYON2"));
}

QString Platform::defaultRoot()
{
    return defaultRoot(TrelmoMobiliteConstants::VERSION(), TrelmoMobiliteConstants::isMock());
}

QString Platform::defaultRoot(const QString &edition, bool mock)
{
    // The development mode wins over the edition. Roots may end with a slash or not, as the
    // constructor strips it and path() adds its own.
    if (mock)
        return QStringLiteral("http://") + setting(QStringLiteral("HOST_DEV"));
    if (edition == TrelmoMobiliteConstants::VERSION_V14())
        return QStringLiteral("https://") + setting(QStringLiteral("HOST_V14")) + QLatin1Char('/');
    if (edition == TrelmoMobiliteConstants::VERSION_LOCALE())
        return QStringLiteral("http://") + setting(QStringLiteral("HOST_LOCAL"))
            + QStringLiteral(":84/");
    return QStringLiteral("https://") + DNS_LYON();
}

QString Platform::setting(const QString &key, const QString &fallback)
{
    static QMutex mutex;
    static QHash<QString, QString> cache;
    // Held through the file read as well, so concurrent first calls for a key read its sources
    // once.
    QMutexLocker lock(&mutex);
    const auto cached = cache.constFind(key);
    // A cached null means "set nowhere". The fallback is not cached, so each caller gets its own.
    if (cached != cache.cend())
        return cached->isNull() ? fallback : *cached;

    QString value = qEnvironmentVariable(qPrintable(QStringLiteral("TRELMO_") + key));
    if (value.isEmpty()) {
        const QString file = settingsFile();
        if (!file.isEmpty() && QFileInfo::exists(file)) {
            QSettings settings(file, QSettings::IniFormat);
            value = settings.value(QStringLiteral("servers/") + key).toString();
        }
    }
    if (value.isEmpty())
        value = buildDefault(key);
    // Trimmed after the source is chosen: a value of spaces only still stops the search, then
    // becomes null and yields the fallback.
    value = value.trimmed();
    if (value.isEmpty())
        value = QString();
    cache.insert(key, value);
    return value.isNull() ? fallback : value;
}
