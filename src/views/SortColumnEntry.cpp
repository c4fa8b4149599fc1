/*
 * Converts a sort entry to and from the object kept in a stored choice; toValue and fromValue must
 * agree on the member names.
 */
#include "SortColumnEntry.h"

#include "platform/amf/Object.h"

amf::Value SortColumnEntry::toValue() const
{
    auto o = amf::make<amf::GenericObject>();
    o->setDynamic(true);
    o->setExtraMember(QStringLiteral("libelle"), libelle);
    o->setExtraMember(QStringLiteral("nom"), nom);
    o->setExtraMember(QStringLiteral("checked"), checked);
    o->setExtraMember(QStringLiteral("order"), order);
    return amf::Value(amf::ObjectPtr(o));
}

bool SortColumnEntry::fromValue(const amf::Value &value, SortColumnEntry *out)
{
    const amf::ObjectPtr o = value.toObject();
    if (!o)
        return false;
    const amf::Value nom = o->extraMember(QStringLiteral("nom"));
    // Only nom is required, since it ties the entry to a column. It is tested before anything is
    // written, so a refused value leaves out untouched.
    if (!nom.isString())
        return false;
    out->nom = nom.toString();
    out->libelle = o->extraMember(QStringLiteral("libelle")).toString();
    out->checked = o->extraMember(QStringLiteral("checked")).toBool();
    out->order = o->extraMember(QStringLiteral("order")).toInt();
    return true;
}
