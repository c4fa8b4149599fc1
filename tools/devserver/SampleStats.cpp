/*
 * Serves generated statistics as XML over two GET routes. Each request's path or query is parsed
 * into a Period, checked against the year of data ending today, and turned into either a
 * definitions file or rows of figures. The figures come from a generator seeded with the statistic
 * and the period, so nothing is stored and repeated requests agree. Whatever cannot be parsed, is
 * out of range or is unknown travels back as an empty optional, which becomes a 404 at the route.
 */
#include "SampleStats.h"

#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QRegularExpression>
#include <QUrl>
#include <QXmlStreamWriter>

#include <functional>

namespace {

// One period of the sample: its first and last days.
struct Period
{
    // statPage also uses 'E' for the current state. The letter goes into the Dice seed, so periods
    // of different kinds with the same first day get different figures.
    QChar kind; // 'J', 'S', 'M', 'A'
    QDate first;
    QDate last;
};

// Days before today that hold data.
constexpr int kDays = 365;

// An overlap of one day with the window is enough: on 10 March 2026 the whole year 2026 is held
// although most of it lies ahead. The validity test is what rejects impossible dates such as
// 2026/M2/J30, which the parsers pass on unchecked.
bool held(const Period &p, const QDate &today)
{
    return p.first.isValid() && p.last >= today.addDays(-kDays) && p.first <= today;
}

// A period path of the SaaS form: "2026/M3/J5", "2026/S5", "2026/M3", "2026".
std::optional<Period> periodOfPath(const QString &path)
{
    static const QRegularExpression day(QStringLiteral("^(\\d{4})/M(\\d{1,2})/J(\\d{1,2})$"));
    static const QRegularExpression week(QStringLiteral("^(\\d{4})/S(\\d{1,2})$"));
    static const QRegularExpression month(QStringLiteral("^(\\d{4})/M(\\d{1,2})$"));
    static const QRegularExpression year(QStringLiteral("^(\\d{4})$"));
    QRegularExpressionMatch m;
    if ((m = day.match(path)).hasMatch()) {
        const QDate d(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        return Period{QLatin1Char('J'), d, d};
    }
    if ((m = week.match(path)).hasMatch()) {
        // The app writes the ISO week with the calendar year of its date, so
        // "1/2025" may be the first week of 2025 or of 2026: the latest week of
        // that number holding a day of that year.
        const int y = m.captured(1).toInt(), w = m.captured(2).toInt();
        // Counting down makes the latest match win. For "2025/S1", ISO year 2026 is tried first:
        // its week 1 starts on Monday 29 December 2025, a day of 2025, so that week is returned
        // and January 2025 is not reached.
        for (int isoYear = y + 1; isoYear >= y - 1; --isoYear) {
            // 4 January lies in ISO week 1 of its year, so the Monday on or before it starts that
            // week and the others follow in steps of seven days.
            QDate monday(isoYear, 1, 4);
            monday = monday.addDays(1 - monday.dayOfWeek()).addDays(7 * qint64(w - 1));
            int weekYear = 0;
            // Week 53 of a year with only 52 runs over into the next one: for 2025 it lands on 29
            // December 2025, which is week 1 of 2026, and is skipped.
            if (w < 1 || monday.weekNumber(&weekYear) != w || weekYear != isoYear)
                continue;
            // Testing the Sunday too covers a week begun in the year before: "2027/S53" is found
            // in ISO year 2026, from 28 December 2026 to 3 January 2027.
            if (monday.year() == y || monday.addDays(6).year() == y)
                return Period{QLatin1Char('S'), monday, monday.addDays(6)};
        }
        return std::nullopt;
    }
    if ((m = month.match(path)).hasMatch()) {
        const QDate d(m.captured(1).toInt(), m.captured(2).toInt(), 1);
        // The last day is the day before the next month's first, which takes care of month lengths
        // and leap years: 1 February 2026 gives 1 March, then 28 February.
        return Period{QLatin1Char('M'), d, d.isValid() ? d.addMonths(1).addDays(-1) : d};
    }
    if ((m = year.match(path)).hasMatch()) {
        const int y = m.captured(1).toInt();
        return Period{QLatin1Char('A'), QDate(y, 1, 1), QDate(y, 12, 31)};
    }
    return std::nullopt;
}

// A dateStat of the other form: "2026/03/05", "2026/S5", "2026/03", "2026A".
std::optional<Period> periodOfDateStat(const QString &text)
{
    static const QRegularExpression day(QStringLiteral("^(\\d{4})/(\\d\\d)/(\\d\\d)$"));
    static const QRegularExpression month(QStringLiteral("^(\\d{4})/(\\d\\d)$"));
    static const QRegularExpression year(QStringLiteral("^(\\d{4})A$"));
    QRegularExpressionMatch m;
    // Going through toInt drops the leading zeros, so "2026/03/05" becomes "2026/M3/J5" and both
    // forms share one parser.
    if ((m = day.match(text)).hasMatch())
        return periodOfPath(QStringLiteral("%1/M%2/J%3").arg(m.captured(1)).arg(m.captured(2).toInt()).arg(m.captured(3).toInt()));
    if ((m = month.match(text)).hasMatch())
        return periodOfPath(QStringLiteral("%1/M%2").arg(m.captured(1)).arg(m.captured(2).toInt()));
    if ((m = year.match(text)).hasMatch())
        return periodOfPath(m.captured(1));
    return periodOfPath(text); // the week's form is the path's
}

// The same figures for the same statistic and period, every time.
struct Dice
{
    explicit Dice(const QString &seed)
    {
        for (QChar c : seed) // FNV-1a: the same in every run
            state = (state ^ c.unicode()) * 16777619u;
        // The shifts and XORs in roll would keep a zero state at zero for good; setting the low
        // bit rules that out.
        state |= 1u;
    }
    // Both bounds are included: roll(1, 60) adds 0 to 59 to 1. low must not exceed high, as high =
    // low - 1 would divide by zero. Each call advances the state, so adding or reordering rolls
    // changes the figures drawn after it.
    int roll(int low, int high)
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return low + int(state % uint(high - low + 1));
    }
    uint state = 2166136261u;
};

struct Pod
{
    const char *key;
    // Copied into the XML without escaping, so the text must already be well-formed attributes.
    const char *attributes; // further attributes of the definition, as written
};

// Each key here needs a branch in data() that writes the fields named by its attributes, since the
// key comes back as the name of the data file.
const Pod kSaasPods[] = {
    {"airflex", "valueField=\"value\""},
    {"os", "valueField=\"value\""},
    {"resolution", "valueField=\"value\""},
    {"navigateur", "valueField=\"value\""},
    {"plagehoraire", "valueField=\"value\" valueName=\"Connexions\" valueField2=\"users\" valueName2=\"Utilisateurs\" categoryField=\"mdata\" sortField=\"mdata\""},
    {"jours", "valueField=\"value\" valueName=\"Connexions\" valueField2=\"users\" valueName2=\"Utilisateurs\" categoryField=\"mdata\" sortField=\"mdata\" sortFormat=\"Date\""},
    {"clients", "valueField=\"value\" valueName=\"Connexions\" valueField2=\"users\" valueName2=\"Utilisateurs\" categoryField=\"mdata\" sortField=\"mdata\""},
    {"metiers", "valueField=\"value\" valueName=\"Exploitation\" valueField2=\"value2\" valueName2=\"Facturation\" valueField3=\"value3\" valueName3=\"Comptabilit\u00e9\" categoryField=\"mdata\""},
};

// These share the rows of clientData and differ only in the fields they pick: "documents" shows
// value and value2, "facturation" value2 alone.
const Pod kClientPods[] = {
    {"actifs", "valueField=\"value\" valueName=\"Actifs\" categoryField=\"mdata\""},
    {"documents", "valueField=\"value\" valueName=\"Ordres\" valueField2=\"value2\" valueName2=\"Factures\" categoryField=\"mdata\""},
    {"facturation", "valueField=\"value2\" valueName=\"Factures\" categoryField=\"mdata\""},
    {"exploitation", "valueField=\"value\" valueName=\"Ordres\" valueField2=\"value3\" valueName2=\"Missions\" categoryField=\"mdata\""},
    {"impressions", "valueField=\"value3\" valueName=\"Impressions\" categoryField=\"mdata\""},
    {"palmares", "valueField=\"value\""},
};

const Pod kEnCoursPods[] = {
    {"factnontrans", "valueField=\"value\" valueName=\"Factures\" categoryField=\"mdata\""},
    {"factnoned", "valueField=\"value\" valueName=\"Factures\" categoryField=\"mdata\""},
    {"ordrenonfact", "valueField=\"value\" valueName=\"Ordres\" categoryField=\"mdata\""},
    {"ordrenonplan", "valueField=\"value\" valueName=\"Ordres\" categoryField=\"mdata\""},
    {"tiersactifs", "valueField=\"value\" valueName=\"Tiers\" categoryField=\"mdata\""},
};

// Every view repeats the same pods under the same data sources, so 4 views of the 6 client pods
// give 24 pod elements.
QByteArray definitions(int views, const QString &prefix, const Pod *pods, int count)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<pods>\n";
    for (int v = 0; v < views; ++v) {
        xml += "  <view>\n";
        for (int i = 0; i < count; ++i) {
            xml += "    <pod dataSource=\"" + (prefix + QString::fromLatin1(pods[i].key)).toUtf8() + "\" "
                   + QByteArray(pods[i].attributes) + "/>\n";
        }
        xml += "  </view>\n";
    }
    return xml + "</pods>\n";
}

using Writer = std::function<void(QXmlStreamWriter &)>;

QByteArray items(const Writer &write)
{
    QByteArray xml;
    QXmlStreamWriter w(&xml);
    w.setAutoFormatting(true);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("items"));
    write(w);
    w.writeEndElement();
    w.writeEndDocument();
    return xml;
}

// Fields become attributes in list order. Callers roll inside the braced list, which is evaluated
// left to right, so field order also decides which roll each field gets.
void item(QXmlStreamWriter &w, const QList<QPair<QString, QString>> &fields)
{
    w.writeStartElement(QStringLiteral("item"));
    for (const auto &[name, value] : fields)
        w.writeAttribute(name, value);
    w.writeEndElement();
}

// A day's weight: fewer connections at weekends.
int dayScale(const QDate &d)
{
    return d.dayOfWeek() >= 6 ? 1 : 4;
}

std::optional<QByteArray> data(const QString &key, const Period &p, const QDate &today)
{
    if (!held(p, today))
        return std::nullopt;
    // Both end days count, so a single day gives 1 and a week 7.
    const int days = int(p.first.daysTo(p.last)) + 1;
    Dice dice(key + p.first.toString(Qt::ISODate) + p.kind);
    const auto n = [](int v) { return QString::number(v); };

    const struct { const char *key; QStringList names; } pies[] = {
        {"airflex", {QStringLiteral("Bureau"), QStringLiteral("Navigateur"), QStringLiteral("Mobile")}},
        {"os", {QStringLiteral("Windows"), QStringLiteral("macOS"), QStringLiteral("Linux"), QStringLiteral("Android"), QStringLiteral("iOS")}},
        {"resolution", {QStringLiteral("1920x1080"), QStringLiteral("1366x768"), QStringLiteral("2560x1440"), QStringLiteral("1280x1024")}},
        {"navigateur", {QStringLiteral("Firefox"), QStringLiteral("Chrome"), QStringLiteral("Edge"), QStringLiteral("Safari")}},
    };
    for (const auto &pie : pies) {
        if (key != QLatin1String(pie.key))
            continue;
        // Values grow with the length of the period: 1 to 60 for a day, 7 to 420 for a week.
        return items([&](QXmlStreamWriter &w) {
            for (const QString &name : pie.names)
                item(w, {{QStringLiteral("mdata"), name}, {QStringLiteral("value"), n(dice.roll(1, 60) * days)},
                         {QStringLiteral("type"), QStringLiteral("pie")}});
            // A total line that the pie leaves out.
            item(w, {{QStringLiteral("mdata"), QStringLiteral("Total")}, {QStringLiteral("value"), n(0)},
                     {QStringLiteral("type"), QStringLiteral("total")}});
        });
    }
    if (key == QLatin1String("plagehoraire")) {
        return items([&](QXmlStreamWriter &w) {
            for (int h = 0; h < 24; ++h) {
                // Hours 7 to 19 weigh ten times the others. The users' product is halved in
                // integers, giving 0, 5, 10 or 15 in busy hours and 0 or 1 outside them.
                const int busy = (h >= 7 && h <= 19) ? 10 : 1;
                item(w, {{QStringLiteral("mdata"), QStringLiteral("%1h").arg(h, 2, 10, QLatin1Char('0'))},
                         {QStringLiteral("value"), n(dice.roll(0, 6) * busy)},
                         {QStringLiteral("users"), n(dice.roll(0, 3) * busy / 2)},
                         {QStringLiteral("type"), QStringLiteral("chart")}});
            }
        });
    }
    if (key == QLatin1String("jours")) {
        return items([&](QXmlStreamWriter &w) {
            // Newest first: the definition orders them by date.
            if (p.kind == QLatin1Char('A')) {
                // A year gets twelve rows dated the first of each month, including months still to
                // come, instead of one row per day.
                for (int m = 12; m >= 1; --m) {
                    const QDate d(p.first.year(), m, 1);
                    item(w, {{QStringLiteral("mdata"), d.toString(QStringLiteral("dd/MM/yy"))},
                             {QStringLiteral("value"), n(dice.roll(200, 900))},
                             {QStringLiteral("users"), n(dice.roll(40, 120))}});
                }
                return;
            }
            // One row per day, both ends included. The weekend scale applies to each date: value
            // runs from 8 to 40 on weekdays and from 2 to 10 on Saturday and Sunday.
            for (QDate d = p.last; d >= p.first; d = d.addDays(-1)) {
                item(w, {{QStringLiteral("mdata"), d.toString(QStringLiteral("dd/MM/yy"))},
                         {QStringLiteral("value"), n(dice.roll(2, 10) * dayScale(d))},
                         {QStringLiteral("users"), n(dice.roll(1, 4) * dayScale(d))}});
            }
        });
    }
    if (key == QLatin1String("clients")) {
        return items([&](QXmlStreamWriter &w) {
            for (const char *c : {"Transports Martin", "Fret Rh\u00f4ne", "Logistique Sa\u00f4ne", "Messagerie Alpes",
                                  "Express Dauphin\u00e9"}) {
                // Only the connections scale with the days; users stay between 1 and 8 however
                // long the period is.
                item(w, {{QStringLiteral("mdata"), QString::fromUtf8(c)}, {QStringLiteral("value"), n(dice.roll(5, 40) * days)},
                         {QStringLiteral("users"), n(dice.roll(1, 8))}});
            }
        });
    }
    if (key == QLatin1String("metiers")) {
        return items([&](QXmlStreamWriter &w) {
            // Five weekday rows whatever the period, a single day included, and not scaled by its
            // length.
            for (const char *m : {"Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi"}) {
                item(w, {{QStringLiteral("mdata"), QString::fromUtf8(m)}, {QStringLiteral("value"), n(dice.roll(10, 50))},
                         {QStringLiteral("value2"), n(dice.roll(5, 30))}, {QStringLiteral("value3"), n(dice.roll(1, 20))},
                         {QStringLiteral("type"), QStringLiteral("chart")}});
            }
        });
    }
    return std::nullopt;
}

// The other form's data page: one answer for every statistic of the
// period, the definition picking its fields.
QByteArray clientData(const Period &p, bool enCours)
{
    // The seed holds no set name, so all sets starting with "metiersV2_" get the same figures for
    // a period.
    Dice dice(QStringLiteral("clients") + p.first.toString(Qt::ISODate) + p.kind + (enCours ? "E" : ""));
    const int days = int(p.first.daysTo(p.last)) + 1;
    return items([&](QXmlStreamWriter &w) {
        for (const char *agence : {"Lyon", "Grenoble", "Saint-\u00c9tienne", "Valence"}) {
            item(w, {{QStringLiteral("mdata"), QString::fromUtf8(agence)},
                     {QStringLiteral("value"), QString::number(dice.roll(2, 30) * days)},
                     {QStringLiteral("value2"), QString::number(dice.roll(1, 20) * days)},
                     {QStringLiteral("value3"), QString::number(dice.roll(1, 10) * days)}});
        }
    });
}

QHttpServerResponse xmlOrNotFound(const std::optional<QByteArray> &body)
{
    if (!body)
        return QHttpServerResponse("text/plain", "not found", QHttpServerResponse::StatusCode::NotFound);
    return QHttpServerResponse("text/xml; charset=utf-8", *body);
}

} // namespace

std::optional<QByteArray> SampleStats::stats(const QString &path, const QDate &today)
{
    // Both fixed pages are matched before any period is parsed, because "clients" is not a period
    // and would be turned down below.
    if (path == QLatin1String("clients/pods.xml"))
        return definitions(4, QString(), kClientPods, int(std::size(kClientPods)));
    if (path == QLatin1String("clients/podsEnCours.xml"))
        return definitions(1, QString(), kEnCoursPods, int(std::size(kEnCoursPods)));

    // Splits "2026/M3/J5/pods.xml" into the period "2026/M3/J5" and the file "pods.xml". Without a
    // slash the folder is empty, matches no period form, and the page is not found.
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const QString folder = slash < 0 ? QString() : path.left(slash);
    const QString file = path.mid(slash + 1);
    const std::optional<Period> period = periodOfPath(folder);
    if (!period || !held(*period, today))
        return std::nullopt;
    // Only day files carry the date in their names, such as "20260305_os.xml"; for other periods
    // the prefix is empty and the startsWith test below passes.
    const QString prefix = period->kind == QLatin1Char('J') ? period->first.toString(QStringLiteral("yyyyMMdd_")) : QString();
    if (file == QLatin1String("pods.xml"))
        return definitions(1, prefix, kSaasPods, int(std::size(kSaasPods)));
    if (!file.startsWith(prefix) || !file.endsWith(QLatin1String(".xml")))
        return std::nullopt;
    // Takes off prefix and extension: "20260305_os.xml" has 15 characters, and 15 - 9 - 4 leaves
    // the 2 of "os". An unknown or empty key gets no answer from data().
    const QString key = file.mid(prefix.size(), file.size() - prefix.size() - 4);
    return data(key, *period, today);
}

std::optional<QByteArray> SampleStats::statPage(const QUrlQuery &query, const QDate &today)
{
    if (query.queryItemValue(QStringLiteral("method")) != QLatin1String("get"))
        return std::nullopt;
    const QString set = query.queryItemValue(QStringLiteral("xml"), QUrl::FullyDecoded);
    const QString dateStat = query.queryItemValue(QStringLiteral("dateStat"), QUrl::FullyDecoded);
    // Answered before dateStat is looked at, since the current state needs no period; today serves
    // as both first and last day, so its values are not multiplied.
    if (set == QLatin1String("metiersV2EnCours"))
        return clientData(Period{QLatin1Char('E'), today, today}, true);
    const std::optional<Period> period = periodOfDateStat(dateStat);
    if (!set.startsWith(QLatin1String("metiersV2_")) || !period || !held(*period, today))
        return std::nullopt;
    return clientData(*period, false);
}

void SampleStats::route(QHttpServer &server)
{
    // A QUrl argument takes the whole remaining path, slashes included, which lets one route cover
    // all depths of period folder.
    server.route(QStringLiteral("/Stats/<arg>"), QHttpServerRequest::Method::Get,
                 [](const QUrl &rest, const QHttpServerRequest &) {
                     // The date is read for each request, so the year of data moves on while the
                     // server keeps running.
                     return xmlOrNotFound(stats(rest.path(QUrl::FullyDecoded), QDate::currentDate()));
                 });
    server.route(QStringLiteral("/stat.aspx"), QHttpServerRequest::Method::Get, [](const QHttpServerRequest &request) {
        return xmlOrNotFound(statPage(request.query(), QDate::currentDate()));
    });
}
