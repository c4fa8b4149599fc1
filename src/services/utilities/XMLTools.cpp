/*
 * Converts between values, DOM documents, XML text and plain QVariants. Outgoing values go through
 * objectToXML, which hands the walk to TrelmoSimpleXMLEncoder, then toXMLString prints the tree.
 * Incoming text goes through StrXMLToObject, which finds the root, lets decodeElement recurse over
 * one shared ServerXmlReader, and then reads to the end so that a late error still discards the
 * result. numberToString is shared with the encoder.
 */
#include "XMLTools.h"

#include "ServerXmlReader.h"
#include "TrelmoSimpleXMLEncoder.h"

#include <QHash>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <charconv>
#include <cmath>

namespace {

QVariant typedText(const QString &text)
{
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    // Kept as text, so "007" keeps its zeros; "0", "0.5" and "-0.5" stay texts too.
    if (text.startsWith(QLatin1Char('0')) || text.startsWith(QLatin1String("-0")) || text.endsWith(QLatin1Char('E')))
        return text;
    // The patterns come before Qt's conversions, which also accept surrounding spaces and words
    // such as "inf".
    static const QRegularExpression integer(QStringLiteral("^[+-]?[0-9]+$"));
    static const QRegularExpression decimal(QStringLiteral("^[+-]?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)([eE][+-]?[0-9]+)?$"));
    if (integer.match(text).hasMatch()) {
        bool ok = false;
        const qlonglong n = text.toLongLong(&ok);
        // 9223372036854775808 is one past the qlonglong range and stays a text.
        return ok ? QVariant(n) : QVariant(text);
    }
    if (decimal.match(text).hasMatch()) {
        bool ok = false;
        const double d = text.toDouble(&ok);
        // "1e999" overflows a double and stays a text.
        return ok && std::isfinite(d) ? QVariant(d) : QVariant(text);
    }
    return text;
}

// Reads from just after a start element up to its end element. The reader
// refuses any element past its depth limit before this recurses into it.
QVariant decodeElement(ServerXmlReader &reader, XMLTools::Leaves leaves)
{
    // Children by name in the order first met, each with all its values:
    // gathered once, so that many siblings of one name cost no copies.
    QHash<QString, qsizetype> positions;
    // positions maps a name to its index here. For siblings a, b, a it holds a=0 and b=1, and the
    // second a joins the list at index 0.
    QList<QPair<QString, QVariantList>> children;
    bool hasChildren = false;
    QString text;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            hasChildren = true;
            const QString name = reader.reader().name().toString();
            // Returns with the child's end element consumed, so the next token belongs to this
            // element again.
            QVariant child = decodeElement(reader, leaves);
            if (reader.hasError())
                return {};
            const auto it = positions.constFind(name);
            if (it == positions.cend()) {
                positions.insert(name, children.size());
                children.append({name, QVariantList{std::move(child)}});
            } else {
                children[*it].second.append(std::move(child));
            }
            break;
        }
        case QXmlStreamReader::Characters:
            // One text may come as several tokens, for instance around a CDATA section or a
            // comment, so the pieces are joined.
            text += reader.reader().text();
            break;
        case QXmlStreamReader::EndElement: {
            if (!hasChildren)
                return text.isEmpty()                         ? QVariant()
                       : leaves == XMLTools::Leaves::Texts ? QVariant(text)
                                                           : typedText(text);
            QVariantMap map;
            for (auto &[name, values] : children)
                map.insert(name, values.size() == 1 ? values.first() : QVariant(std::move(values)));
            return map;
        }
        default:
            break;
        }
    }
    // Reached when reading stops before the end element; callers test hasError() and drop this
    // value.
    return {};
}

} // namespace

QDomDocument XMLTools::objectToXML(const amf::Value &value, const QString &rootName)
{
    TrelmoSimpleXMLEncoder encoder;
    // A handle on the encoder's own tree, so the root appended below shows in it.
    QDomDocument document = encoder.document();
    if (encoder.encodeValue(value, rootName, document).isNull())
        return QDomDocument();
    return document;
}

QString XMLTools::toXMLString(const QDomDocument &xml)
{
    if (xml.isNull())
        return QString();
    QString text = xml.toString(2);
    while (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

QVariantMap XMLTools::StrXMLToObject(const QString &text, QString *error, Leaves leaves)
{
    ServerXmlReader reader(text);
    QVariantMap result;
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement) {
            const QString root = reader.reader().name().toString();
            const QVariant value = decodeElement(reader, leaves);
            // An empty root still makes an entry, with a null value, so an empty result means that
            // no root was decoded.
            if (!reader.hasError())
                result.insert(root, value);
            break;
        }
    }
    // Whatever follows the root must still be well-formed.
    while (!reader.atEnd() && !reader.hasError())
        reader.readNext();
    if (reader.hasError() || result.isEmpty()) {
        if (error)
            *error = reader.hasError() ? reader.errorString() : QStringLiteral("no element");
        return {};
    }
    return result;
}

QString XMLTools::numberToString(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    // Negative zero also equals 0 and loses its sign here.
    if (value == 0)
        return QStringLiteral("0");

    // Shortest round-trip digits, then laid out as ECMAScript does.
    char buf[64];
    // The sign is left out here and put back when out is built, so digits holds digits only.
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
    const std::string_view sci(buf, res.ptr - buf);
    const size_t e = sci.find('e');
    QString digits;
    for (size_t i = 0; i < e; ++i) {
        if (sci[i] != '.')
            digits.append(QLatin1Char(sci[i]));
    }
    const int exponent = std::atoi(std::string(sci.substr(e + 1)).c_str());
    const int k = int(digits.size());
    // n is the place of the decimal point counted from the first digit: 12.5 is "1.25e+01", so
    // digits is "125", k is 3 and n is 2.
    const int n = exponent + 1;

    QString out = value < 0 ? QStringLiteral("-") : QString();
    // 1500 has digits "15" and n 4, so two zeros are added.
    if (k <= n && n <= 21) {
        out += digits + QString(n - k, QLatin1Char('0'));
    } else if (0 < n && n <= 21) {
        out += digits.left(n) + QLatin1Char('.') + digits.mid(n);
    } else if (-6 < n && n <= 0) {
        // 0.00015 has digits "15" and n -3, so three zeros follow "0.".
        out += QStringLiteral("0.") + QString(-n, QLatin1Char('0')) + digits;
    } else {
        // 1e-7 has n -6 and 1.5e21 has n 22; both fall outside the plain forms and give "1e-7" and
        // "1.5e+21".
        out += digits.left(1);
        if (k > 1)
            out += QLatin1Char('.') + digits.mid(1);
        out += QLatin1Char('e') + QString(n - 1 >= 0 ? QStringLiteral("+") : QStringLiteral("-"))
            + QString::number(std::abs(n - 1));
    }
    return out;
}
