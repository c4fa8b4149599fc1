/*
 * Maps member names to the C++ fields of a record and keeps what does not fit them. A field table
 * pairs an ordered list with a name index; reads and writes try that table first and fall back to
 * the extra members, a list allocated on demand.
 */
#include "Record.h"

#include "Release.h"

namespace amf {

FieldTable::FieldTable(std::initializer_list<Field> fields)
    : m_fields(fields)
{
    index();
}

FieldTable::FieldTable(const FieldTable &base, std::initializer_list<Field> fields)
    : m_fields(base.m_fields)
{
    m_fields.append(QList<Field>(fields));
    index();
}

// Stores positions, not pointers, so a copied table stays valid. When a name occurs twice the
// later position wins for find(), while fields() keeps both.
void FieldTable::index()
{
    m_index.clear();
    m_index.reserve(m_fields.size());
    for (qsizetype i = 0; i < m_fields.size(); ++i)
        m_index.insert(m_fields[i].name, i);
}

const Field *FieldTable::find(const QString &name) const
{
    const auto it = m_index.constFind(name);
    return it == m_index.cend() ? nullptr : &m_fields[*it];
}

Record::~Record()
{
    if (m_extras)
        detail::releaseMembers(*m_extras);
}

Record::Record(const Record &other)
    : Object(other)
    , m_extras(other.m_extras ? std::make_unique<QList<QPair<QString, Value>>>(*other.m_extras) : nullptr)
{}

Record &Record::operator=(const Record &other)
{
    if (this != &other)
        m_extras = other.m_extras ? std::make_unique<QList<QPair<QString, Value>>>(*other.m_extras) : nullptr;
    return *this;
}

void Record::appendExtraMember(QString name, Value value)
{
    if (!m_extras)
        m_extras = std::make_unique<QList<QPair<QString, Value>>>();
    m_extras->emplaceBack(std::move(name), std::move(value));
}

void Record::removeExtraAt(qsizetype i)
{
    // The caller must pass an index below extraCount(), which also means that the list exists.
    m_extras->removeAt(i);
}

const FieldTable &Record::table()
{
    static const FieldTable empty;
    return empty;
}

Value Record::member(const QString &name) const
{
    if (const Field *f = fields().find(name))
        return f->get(*this);
    return extraMember(name);
}

void Record::setMember(const QString &name, const Value &value)
{
    // Text set on an int32 field is refused: the field keeps its number, the text becomes an
    // extra, and member() still answers with the number.
    if (const Field *f = fields().find(name)) {
        if (f->set(*this, value)) {
            // A value that now fits its field must not also travel as an extra.
            if (m_extras)
                removeExtraMember(name);
            return;
        }
    }
    setExtraMember(name, value);
}

void Record::clearReferences()
{
    if (m_extras)
        QList<QPair<QString, Value>>().swap(*m_extras); // allocates nothing
    // The codecs in Record.h accept null, so scalars are reset along with pointers: int32 to 0,
    // bool to false, double to NaN.
    for (const Field &f : fields().fields())
        f.set(*this, Value::null());
}

} // namespace amf
