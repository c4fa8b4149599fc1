#pragma once

#include "frontal/remotevalues/EventDispatcher.h"
#include "platform/amf/Record.h"

#include <QString>
#include <cstdint>

// One action of a list or a record form.
class Serveur_TRIMM_Item : public amf::RecordOf<Serveur_TRIMM_Item>, public EventDispatcher
{
public:
    QString type;
    QString cle;
    std::int32_t ordre = 0;
    QString programme;
    QString condition;
    QString messageOuverture;
    QString messageFermeture;
    QString icon;
    bool noInterface = false;
    bool favorite = false;

    // Observable: a change emits a property-change event naming the field.
    QString libelle() const { return m_libelle; }
    void setLibelle(const QString &value);

    // Fields by value; collections and byte arrays shared.
    void copy(const Serveur_TRIMM_Item &other);

    static const amf::FieldTable &table();

private:
    QString m_libelle;
};
