#pragma once

#include <QString>

// The server endpoint of a session: a root address reduced to scheme, host and
// port, and the base address under which the gateway and the other server
// pages are addressed.
//
// Host names are deployment settings, read by setting(): an environment
// variable TRELMO_<KEY> wins over the [servers] group of the settings file
// (the file named by TRELMO_SETTINGS_FILE, else servers.ini in the
// application's configuration folder), which wins over the build's default.
// Keys: DNS_LYON, DNS_LYON2, HOST_V14, HOST_LOCAL, HOST_STATS, HOST_DEV (host, or
// host:port for the development server).
class Platform
{
public:
    explicit Platform(const QString &url);

    QString url() const { return m_url; }
    void setUrl(const QString &url) { m_url = url; }
    bool ssl() const { return m_ssl; }
    void setSsl(bool ssl) { m_ssl = ssl; }
    int port() const { return m_port; }
    void setPort(int port) { m_port = port; }
    QString dns() const { return m_dns; }
    void setDns(const QString &dns) { m_dns = dns; }

    // Ends with "/"; a secure base never shows its port.
    QString path() const;

    // The main hosted platform, host of the SaaS default root.
    static QString DNS_LYON();
    // The second hosted platform, taken when a root yields no host.
    static QString DNS_LYON2();

    // The build's default root: the edition's own, or the development root
    // in a development launch mode.
    static QString defaultRoot();
    static QString defaultRoot(const QString &edition, bool mock);

    // A deployment setting (see above); `fallback` when it is set nowhere.
    // Read once per key and kept for the run.
    static QString setting(const QString &key, const QString &fallback = QString());

private:
    QString m_url;
    bool m_ssl = false;
    int m_port = 80;
    QString m_dns;
};
