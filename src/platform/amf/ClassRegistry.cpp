#include "ClassRegistry.h"

namespace amf {

void ClassRegistry::add(const QString &alias, std::type_index type, Factory factory)
{
    m_factories.insert(alias, std::move(factory));
    m_aliases[type] = alias;
}

RecordPtr ClassRegistry::create(const QString &alias) const
{
    const auto it = m_factories.constFind(alias);
    return it == m_factories.cend() ? RecordPtr() : (*it)();
}

QString ClassRegistry::aliasOf(const Record &record) const
{
    const auto it = m_aliases.find(std::type_index(typeid(record)));
    return it == m_aliases.end() ? QString() : it->second;
}

void ClassRegistry::clear()
{
    m_factories.clear();
    m_aliases.clear();
}

} // namespace amf
