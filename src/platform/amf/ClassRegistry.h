#pragma once

#include "Record.h"
#include "Release.h"

#include <QHash>
#include <QString>

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace amf {

// Maps wire class aliases to record classes, both ways. The codec makes an
// instance of the registered class for an alias it reads, and writes the
// alias of a record it encodes. The table is data: the application fills it
// once per edition from its own alias table.
class ClassRegistry
{
public:
    using Factory = std::function<RecordPtr()>;

    template<class T>
    void add(const QString &alias)
    {
        add(alias, std::type_index(typeid(T)), [] { return RecordPtr(new T); });
    }
    void add(const QString &alias, std::type_index type, Factory factory);

    // A new instance of the class registered under the alias; null when none.
    RecordPtr create(const QString &alias) const;
    // The alias of the record's own dynamic class; empty when unregistered.
    QString aliasOf(const Record &record) const;
    bool contains(const QString &alias) const { return m_factories.contains(alias); }
    void clear();

private:
    QHash<QString, Factory> m_factories;
    std::unordered_map<std::type_index, QString> m_aliases;
};

} // namespace amf
