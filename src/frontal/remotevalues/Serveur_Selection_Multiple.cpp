#include "platform/amf/Ptr.h"
#include "Serveur_Selection_Multiple.h"
#include "frontal/remotevalues/Serveur_Selection_Multiple_Structure.h"

#include "frontal/remotevalues/RemoteValue.h"

amf::Ptr<Serveur_Selection_Multiple_Structure> Serveur_Selection_Multiple::Structure() const
{
    return nullptr;
}

void Serveur_Selection_Multiple::setStructure(const amf::Ptr<Serveur_Selection_Multiple_Structure> &)
{
}

void Serveur_Selection_Multiple::copy(const Serveur_Selection_Multiple &other)
{
    remotevalues::copyFields(*this, other, table());
    setStructure(other.Structure());
}

const amf::FieldTable &Serveur_Selection_Multiple::table()
{
    static const amf::FieldTable fields{
        amf::field("donnees", &Serveur_Selection_Multiple::donnees),
        amf::field("commandes", &Serveur_Selection_Multiple::commandes),
    };
    return fields;
}
