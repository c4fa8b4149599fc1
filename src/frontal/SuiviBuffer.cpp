#include "SuiviBuffer.h"

#include "frontal/MobileSharedObject.h"
#include "frontal/model/AMFProxy.h"
#include "frontal/remotevalues/Serveur_Suivi_Content.h"
#include "platform/amf/Codec.h"
#include "platform/store/LocalStore.h"
#include "platform/store/LocalStores.h"

SuiviBuffer *SuiviBuffer::instance()
{
    static SuiviBuffer *buffer = [] {
        auto *made = new SuiviBuffer;
        AMFProxy::instance()->setSuiviLookup([made](const QString &program) { return made->loadData(program); });
        return made;
    }();
    return buffer;
}

QString SuiviBuffer::storeName(const QString &program) const
{
    return identity() + QStringLiteral("_offline_suivi_") + program;
}

amf::Ptr<Serveur_Suivi_Content> SuiviBuffer::loadData(const QString &program)
{
    store::LocalStore *s = MobileSharedObject::getLocal(storeName(program));
    if (!s)
        return nullptr;
    const amf::Value kept = s->value(KEY);
    if (kept.isNullish())
        return nullptr;
    amf::CodecOptions options;
    options.registry = MobileSharedObject::stores() ? MobileSharedObject::stores()->registry() : nullptr;
    const std::optional<amf::Value> copy = amf::decodeAmf3(amf::encodeAmf3(kept, options), options);
    if (!copy)
        return nullptr;
    return copy->as<Serveur_Suivi_Content>();
}
