/*
 * Splits a chart request into its parts, derives from the period every path, key and date that the
 * service expects, and builds the addresses from them. parse() fills all derived fields at once,
 * for both forms of the service; the later calls only choose between them by comparing skprog with
 * the SaaS value. An address is therefore meaningful only on a request that parse() returned.
 */
#include "StatRequest.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// Encodes "/" and "&" too, so a value cannot open a new path level or query parameter. The result
// is plain ASCII, which makes the Latin-1 conversion lossless.
QString encoded(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

// Each piece between "/" encoded, the "/" kept.
QString encodedPath(const QString &path)
{
    QStringList pieces = path.split(QLatin1Char('/'));
    for (QString &piece : pieces)
        piece = encoded(piece);
    return pieces.join(QLatin1Char('/'));
}

// Drops leading zeros: "03" gives "3". Callers pass two digits matched by a pattern, so the
// conversion cannot fail.
QString number(const QString &digits)
{
    return QString::number(digits.toInt());
}

} // namespace

std::optional<StatRequest> StatRequest::parse(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    // Empty parts count, so "E,,os," is accepted; a comma inside the label makes five parts and is
    // refused.
    if (parts.size() != 4)
        return std::nullopt;
    StatRequest r;
    r.code = parts.at(0);
    r.periodText = parts.at(1);
    r.key = parts.at(2);
    r.label = parts.at(3);

    // Compiled once and kept for later calls. The anchors make the whole period text match, and
    // the forms are those that StatPeriod::text() writes, with the week unpadded.
    static const QRegularExpression day(QStringLiteral("^(\\d\\d)/(\\d\\d)/(\\d{4})$"));
    static const QRegularExpression week(QStringLiteral("^(\\d{1,2})/(\\d{4})$"));
    static const QRegularExpression month(QStringLiteral("^(\\d\\d)/(\\d{4})$"));
    static const QRegularExpression year(QStringLiteral("^(\\d{4})$"));

    const QString &p = r.periodText;
    if (r.code == QLatin1String("J")) {
        const auto m = day.match(p);
        if (!m.hasMatch())
            return std::nullopt;
        const QString dd = m.captured(1), mm = m.captured(2), yyyy = m.captured(3);
        // The folder path drops the zeros while the key and the date keep them: "05/03/2026" with
        // key "os" gives "2026/M3/J5/", "20260305_os.xml" and "2026/03/05".
        r.periodPath = yyyy + QStringLiteral("/M") + number(mm) + QStringLiteral("/J") + number(dd) + QLatin1Char('/');
        r.dataSet = QStringLiteral("metiersV2_") + yyyy;
        r.saasKey = yyyy + mm + dd + QLatin1Char('_') + r.key + QStringLiteral(".xml");
        r.dateStat = yyyy + QLatin1Char('/') + mm + QLatin1Char('/') + dd;
        r.viewIndex = 0;
    } else if (r.code == QLatin1String("S")) {
        const auto m = week.match(p);
        if (!m.hasMatch())
            return std::nullopt;
        const QString w = m.captured(1), yyyy = m.captured(2);
        // The week is used as written, without number(): "5/2026" gives "2026/S5/".
        r.periodPath = yyyy + QStringLiteral("/S") + w + QLatin1Char('/');
        r.dataSet = QStringLiteral("metiersV2_") + yyyy;
        r.saasKey = r.key + QStringLiteral(".xml");
        r.dateStat = yyyy + QStringLiteral("/S") + w;
        r.viewIndex = 1;
    } else if (r.code == QLatin1String("M")) {
        const auto m = month.match(p);
        if (!m.hasMatch())
            return std::nullopt;
        const QString mm = m.captured(1), yyyy = m.captured(2);
        r.periodPath = yyyy + QStringLiteral("/M") + number(mm) + QLatin1Char('/');
        r.dataSet = QStringLiteral("metiersV2_") + yyyy;
        r.saasKey = r.key + QStringLiteral(".xml");
        r.dateStat = yyyy + QLatin1Char('/') + mm;
        r.viewIndex = 2;
    } else if (r.code == QLatin1String("A")) {
        const auto m = year.match(p);
        if (!m.hasMatch())
            return std::nullopt;
        const QString yyyy = m.captured(1);
        r.periodPath = yyyy + QLatin1Char('/');
        r.dataSet = QStringLiteral("metiersV2_") + yyyy;
        r.saasKey = r.key + QStringLiteral(".xml");
        r.dateStat = yyyy + QLatin1Char('A');
        r.viewIndex = 3;
    } else if (r.code == QLatin1String("E")) {
        // The period text is not read.
        r.podOrigin = POD_ENCOURS;
        // periodPath stays empty here, so in the SaaS form the addresses point straight under
        // "Stats/".
        r.dataSet = QStringLiteral("metiersV2EnCours");
        r.saasKey = r.key + QStringLiteral(".xml");
        r.dateStat = QStringLiteral("null");
        r.viewIndex = 0;
    } else {
        return std::nullopt;
    }
    return r;
}

// The reverse of parse(). Nothing is escaped, so a part that holds a comma gives a text that
// parse() refuses.
QString StatRequest::join(const QString &code, const QString &periodText, const QString &key, const QString &label)
{
    return QStringList{code, periodText, key, label}.join(QLatin1Char(','));
}

// The two forms differ for a day request only: "20260305_os.xml" in the SaaS form, "os.xml" in the
// other. For the other codes both give the key followed by ".xml".
QString StatRequest::definitionKey(const QString &skprog) const
{
    return isSaas(skprog) ? saasKey : key + QStringLiteral(".xml");
}

int StatRequest::indexView(const QString &skprog) const
{
    return isSaas(skprog) ? 0 : viewIndex;
}

QUrl StatRequest::definitionsAddress(const QString &base, const QString &skprog) const
{
    // The SaaS form keeps one definitions file in each period's folder; the other form has shared
    // files, where podOrigin separates "E" from the dated codes.
    if (isSaas(skprog))
        return QUrl(base + QStringLiteral("Stats/") + encodedPath(periodPath) + POD, QUrl::StrictMode);
    return QUrl(base + QStringLiteral("Stats/clients/") + encoded(podOrigin), QUrl::StrictMode);
}

QUrl StatRequest::dataAddress(const QString &base, const QString &skprog, const QString &version,
                              const QString &numclient) const
{
    // The SaaS form reads a ready file beside the definitions, so version and numclient play no
    // part in it.
    if (isSaas(skprog)) {
        return QUrl(base + QStringLiteral("Stats/") + encodedPath(periodPath) + encoded(definitionKey(skprog)),
                    QUrl::StrictMode);
    }
    // Strict mode gives an invalid QUrl for a malformed address instead of repairing it; the
    // values must already be encoded at this point. The slashes of dateStat may stay, as a query
    // allows them.
    return QUrl(base + QStringLiteral("stat.aspx?method=get") + QStringLiteral("&xml=") + encoded(dataSet)
                    + QStringLiteral("&version=") + encoded(version) + QStringLiteral("&num=") + encoded(numclient)
                    + QStringLiteral("&dateStat=") + encodedPath(dateStat),
                QUrl::StrictMode);
}
