/*
 * Walks a value tree depth first and builds the matching DOM elements in m_document. encodeValue
 * starts the walk with an empty path, and encode calls itself for list items, record fields and
 * members, each under the element just made. The helpers above choose element names and format
 * numbers and dates. m_path holds the addresses of the containers now open, so each container must
 * be inserted before its children and removed after them. A value that cannot be written gives a
 * null node and leaves the parent unchanged.
 */
#include "TrelmoSimpleXMLEncoder.h"

#include "ServerXmlReader.h"
#include "XMLTools.h"

#include "platform/amf/Object.h"
#include "platform/amf/Record.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>

namespace {

// The root value is at depth 0, so a value at depth 256 is still written and one at 257 is dropped
// with all it holds.
constexpr int kMaxDepth = 256;

// Narrower than XML's own rule: a colon is refused, since callers pass the local part. "_a-1"
// passes; "1a", "a b" and an empty name do not.
bool isXmlName(const QString &name)
{
    if (name.isEmpty())
        return false;
    const QChar first = name.at(0);
    if (!(first.isLetter() || first == QLatin1Char('_')))
        return false;
    for (const QChar c : name) {
        if (!(c.isLetterOrNumber() || c.isMark() || c == QLatin1Char('_') || c == QLatin1Char('-')
              || c == QLatin1Char('.')))
            return false;
    }
    return true;
}

// Serves both XML prefixes and C++ scopes: "ns:item" gives "item" and "ns::Colis" gives "Colis". A
// name ending in a colon gives an empty text, which isXmlName then refuses.
QString localPart(const QString &name)
{
    const qsizetype colon = name.lastIndexOf(QLatin1Char(':'));
    return colon < 0 ? name : name.mid(colon + 1);
}

QString numberText(double d)
{
    // Infinities are spelled here because numberToString would write "Infinity"; NaN goes through
    // it unchanged.
    if (std::isinf(d))
        return d > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    return XMLTools::numberToString(d);
}

QString dateText(double ms)
{
    // An empty text leaves the date's element without content.
    if (!std::isfinite(ms))
        return QString();
    // Any fraction of a millisecond is cut. The year is added as a plain number, so it is not
    // padded to four digits.
    const QDateTime t = QDateTime::fromMSecsSinceEpoch(qint64(ms), Qt::UTC);
    return QString::number(t.date().year()) + t.toString(QStringLiteral("-MM-ddTHH:mm:ss.zzz")) + QLatin1Char('Z');
}

// The C++ class of a record, as its own name without namespaces.
QString recordClassName(const amf::Object &object)
{
    int status = 0;
    // typeid sees the object's dynamic type, not amf::Object. The buffer comes from malloc, hence
    // std::free, which also accepts the null of a failed call.
    char *demangled = abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, &status);
    QString name = status == 0 && demangled ? QString::fromLatin1(demangled) : QString::fromLatin1(typeid(object).name());
    std::free(demangled);
    // Template arguments go first, as they may hold "::" themselves: "a::Box<b::Item>" becomes
    // "a::Box", then "Box". The other order would leave "Item>".
    const qsizetype angle = name.indexOf(QLatin1Char('<'));
    if (angle >= 0)
        name.truncate(angle);
    return localPart(name);
}

// Item elements are named after the class of the list's first item.
QString itemName(const amf::Value &item)
{
    using T = amf::Value::Type;
    switch (item.type()) {
    case T::Integer:
        return QStringLiteral("int");
    case T::Double: {
        const double d = item.toDouble();
        // Whole doubles in the 32-bit range count as integers: 3.0 gives "int", while 2.5 and
        // 3000000000 give "Number".
        const bool integral = std::isfinite(d) && d == std::trunc(d) && d >= -2147483648.0 && d <= 2147483647.0;
        return integral ? QStringLiteral("int") : QStringLiteral("Number");
    }
    case T::Bool:
        return QStringLiteral("Boolean");
    case T::String:
        return QStringLiteral("String");
    case T::Date:
        return QStringLiteral("Date");
    case T::Array:
    case T::Vector:
        return QStringLiteral("Array");
    case T::ByteArray:
        return QStringLiteral("ByteArray");
    case T::XmlDocument:
        return QStringLiteral("XMLDocument");
    case T::Xml:
        return QStringLiteral("XML");
    case T::Dictionary:
        return QStringLiteral("Dictionary");
    case T::Object: {
        const amf::ObjectPtr o = item.toObject();
        if (o && dynamic_cast<const amf::Record *>(o.get()))
            return recordClassName(*o);
        return QStringLiteral("Object");
    }
    case T::Undefined:
    case T::Null:
        break;
    }
    // Reached when the first item is null or undefined: [null, 5] gives a single "item" element
    // holding 5.
    return QStringLiteral("item");
}

// The stable sort keeps names that differ only by case in their incoming order: b, A, a becomes A,
// a, b.
void sortByName(QList<QPair<QString, amf::Value>> &members)
{
    std::stable_sort(members.begin(), members.end(), [](const auto &a, const auto &b) {
        return a.first.compare(b.first, Qt::CaseInsensitive) < 0;
    });
}

} // namespace

// QDomDocument copies share one tree, so nodes are made in the caller's document. A null document
// passed in stays null for the caller, who must then take the tree from document().
TrelmoSimpleXMLEncoder::TrelmoSimpleXMLEncoder(QDomDocument document)
    : m_document(std::move(document))
{
    // A default QDomDocument is null until something is made in it, and a
    // null document takes no children.
    if (m_document.isNull())
        m_document.createComment(QString());
}

QDomNode TrelmoSimpleXMLEncoder::encodeValue(const amf::Value &value, const QString &name, QDomNode parent)
{
    m_path.clear();
    return encode(value, name, parent, 0);
}

QDomNode TrelmoSimpleXMLEncoder::encode(const amf::Value &value, const QString &name, QDomNode &parent, int depth)
{
    using T = amf::Value::Type;
    if (value.isNullish() || depth > kMaxDepth)
        return QDomNode();

    // Stands before the name test because the copied root keeps its own name.
    if (value.type() == T::XmlDocument || value.type() == T::Xml) {
        // Server XML: checked against the reading limits before any tree is
        // built from it (building, copying and freeing a tree recurse).
        QDomDocument source;
        if (!ServerXmlReader::check(value.toString()) || !source.setContent(value.toString())
            || source.documentElement().isNull())
            return QDomNode();
        // The node belongs to source, which ends with this block, so a deep copy owned by
        // m_document is attached instead.
        QDomNode copy = m_document.importNode(source.documentElement(), true);
        parent.appendChild(copy);
        return copy;
    }

    const QString local = localPart(name);
    if (!isXmlName(local))
        return QDomNode();
    // Only containers get an address; scalars cannot form a cycle and keep null.
    const void *identity = nullptr;
    switch (value.type()) {
    case T::Array:
        identity = value.toArray().get();
        break;
    case T::Vector:
        identity = value.toVector().get();
        break;
    case T::Object:
        identity = value.toObject().get();
        break;
    case T::Dictionary:
        identity = value.toDictionary().get();
        break;
    default:
        break;
    }
    // Only open ancestors count. An object that holds itself is dropped at the inner place, but
    // one object held by two siblings is written twice.
    if (identity && m_path.contains(identity))
        return QDomNode();
    QDomElement element = m_document.createElement(local);
    parent.appendChild(element); // before its content, as callers may look at the tree meanwhile

    auto text = [&](const QString &s) {
        if (!s.isEmpty())
            element.appendChild(m_document.createTextNode(s));
    };

    switch (value.type()) {
    case T::Integer:
        text(QString::number(value.toInt()));
        break;
    case T::Double:
        text(numberText(value.toDouble()));
        break;
    case T::Bool:
        text(value.toBool() ? QStringLiteral("true") : QStringLiteral("false"));
        break;
    case T::String:
        text(value.toString());
        break;
    case T::Date:
        text(dateText(value.toDouble()));
        break;
    case T::ByteArray:
        text(QString::fromLatin1(value.toByteArray().toBase64()));
        break;
    case T::Array:
    case T::Vector: {
        // For an array only the dense part is written.
        const QList<amf::Value> items = value.type() == T::Array ? value.toArray()->dense : value.toVector()->items;
        m_path.insert(identity);
        // The first item names them all: [1, "a"] gives two "int" elements.
        const QString itemElement = items.isEmpty() ? QString() : itemName(items.first());
        for (const amf::Value &item : items)
            encode(item, itemElement, element, depth + 1);
        m_path.remove(identity);
        break;
    }
    case T::Object:
    case T::Dictionary: {
        QList<QPair<QString, amf::Value>> members;
        if (value.type() == T::Dictionary) {
            const amf::DictionaryPtr d = value.toDictionary();
            for (const auto &[key, v] : d->entries) {
                // Only a text key can name an element; entries with other keys are left out.
                if (key.isString())
                    members.append({key.toString(), v});
            }
        } else {
            const amf::ObjectPtr o = value.toObject();
            if (const auto *record = dynamic_cast<const amf::Record *>(o.get())) {
                for (const amf::Field &f : record->fields().fields())
                    members.append({f.name, f.get(*record)});
            } else {
                members = o->extraMemberList();
            }
        }
        m_path.insert(identity);
        sortByName(members);
        for (const auto &[key, v] : members)
            encode(v, key, element, depth + 1);
        m_path.remove(identity);
        break;
    }
    // These kinds returned before the element was made.
    case T::Undefined:
    case T::Null:
    case T::XmlDocument:
    case T::Xml:
        break;
    }
    return element;
}
