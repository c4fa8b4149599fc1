/*
 * Turns the loosely typed object a popped form returns into a FicheReturnObject. The value's exact
 * type decides how it is read: the struct itself is copied out, a map is read key by key, and any
 * other type leaves `ok` false with an empty result.
 */
#include "FicheReturnObject.h"

#include "frontal/RemoteObjectFactory.h"
#include "frontal/remotevalues/Serveur_Suivi_Content.h"
#include "platform/amf/Value.h"

#include <QVariantMap>

namespace {

// Accepts a typed record or a raw AMF value; null, nullish and foreign types give null.
amf::Ptr<Serveur_Suivi_Content> contentOf(const QVariant &v)
{
    // The factory makes a new content out of nothing: none stays none.
    if (v.metaType() == QMetaType::fromType<amf::Ptr<Serveur_Suivi_Content>>()) {
        const auto content = v.value<amf::Ptr<Serveur_Suivi_Content>>();
        return content ? RemoteObjectFactory::serveur_suivi_content(content) : nullptr;
    }
    if (v.metaType() == QMetaType::fromType<amf::Value>()) {
        const amf::Value value = v.value<amf::Value>();
        if (value.isNullish())
            return nullptr;
        return RemoteObjectFactory::serveur_suivi_content(value);
    }
    return nullptr;
}

} // namespace

FicheReturnObject FicheReturnObject::fromVariant(const QVariant &returned, bool *ok)
{
    if (ok)
        *ok = false;
    if (returned.metaType() == QMetaType::fromType<FicheReturnObject>()) {
        if (ok)
            *ok = true;
        return returned.value<FicheReturnObject>();
    }
    if (returned.metaType() != QMetaType::fromType<QVariantMap>())
        return {};
    const QVariantMap map = returned.toMap();
    // Either key is enough. A map with just isRecherche = true sets `ok` and returns the flag with
    // a null content.
    if (!map.contains(QStringLiteral("suiviReturn")) && !map.contains(QStringLiteral("isRecherche")))
        return {};
    if (ok)
        *ok = true;
    FicheReturnObject out;
    out.suiviReturn = contentOf(map.value(QStringLiteral("suiviReturn")));
    out.isRecherche = map.value(QStringLiteral("isRecherche")).toBool();
    return out;
}
