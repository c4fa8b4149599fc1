#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QUrlQuery>

#include <optional>

class QHttpServer;

// The statistics of the sample company over the year up to today: the
// definitions files and the data of both forms of the statistics service
// (dated static files under /Stats/, or the definitions under
// /Stats/clients/ and the data page /stat.aspx).
class SampleStats
{
public:
    // Adds the statistics pages to the server.
    static void route(QHttpServer &server);

    // A page under /Stats/ ("2026/M3/J5/pods.xml", "2026/S5/os.xml",
    // "clients/pods.xml"); nothing for a page or a period it does not hold.
    static std::optional<QByteArray> stats(const QString &path, const QDate &today);
    // The data page's answer; nothing for a period it does not hold.
    static std::optional<QByteArray> statPage(const QUrlQuery &query, const QDate &today);

    SampleStats() = delete;
};
