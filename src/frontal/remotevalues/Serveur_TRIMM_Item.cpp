/*
 * Describes one action through a field table and reports changes of its label. Only libelle goes
 * through a setter; the other fields are plain members that change silently.
 */
#include "Serveur_TRIMM_Item.h"

#include "frontal/remotevalues/RemoteValue.h"

void Serveur_TRIMM_Item::setLibelle(const QString &value)
{
    changeProperty(QStringLiteral("libelle"), m_libelle, value);
}

void Serveur_TRIMM_Item::copy(const Serveur_TRIMM_Item &other)
{
    // Goes first, while the old label is still there to compare with. After copyFields both labels
    // would be equal and there would be no change to report.
    setLibelle(other.m_libelle);
    remotevalues::copyFields(*this, other, table());
}

const amf::FieldTable &Serveur_TRIMM_Item::table()
{
    // The libelle entry points at the private member, not at the setter.
    static const amf::FieldTable fields{
        amf::field("type", &Serveur_TRIMM_Item::type),
        amf::field("libelle", &Serveur_TRIMM_Item::m_libelle),
        amf::field("cle", &Serveur_TRIMM_Item::cle),
        amf::field("ordre", &Serveur_TRIMM_Item::ordre),
        amf::field("programme", &Serveur_TRIMM_Item::programme),
        amf::field("condition", &Serveur_TRIMM_Item::condition),
        amf::field("messageOuverture", &Serveur_TRIMM_Item::messageOuverture),
        amf::field("messageFermeture", &Serveur_TRIMM_Item::messageFermeture),
        amf::field("icon", &Serveur_TRIMM_Item::icon),
        amf::field("noInterface", &Serveur_TRIMM_Item::noInterface),
        amf::field("favorite", &Serveur_TRIMM_Item::favorite),
    };
    return fields;
}
