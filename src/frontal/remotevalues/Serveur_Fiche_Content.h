#pragma once

#include "platform/amf/Record.h"
#include "platform/amf/Value.h"

#include <QString>
#include <cstdint>
#include <memory>

class Serveur_Fiche_Structure;
class Serveur_TRIMM;

// The content of a record form.
class Serveur_Fiche_Content : public amf::RecordOf<Serveur_Fiche_Content>
{
public:
    QString programme;
    QString modele;
    std::int32_t width = 0;
    std::int32_t height = 0;
    QString titre;
    bool contexteHerite = false;
    bool volatil = false;
    QString parentRecId;
    bool bloque = false;
    QString nextComp;
    bool reloadParentFiche = false;
    amf::ArrayPtr infoComp;
    amf::ArrayPtr proprietes;
    amf::ArrayPtr donnees;
    amf::ArrayPtr donneesGrid;
    QString crcStructure;
    QString crcTrimm;
    QString shortcuts;
    QString etatTrt;

    // A variant holds its own member of its family; a base record holds none:
    // get gives null and set does nothing. Set copies the given record into the
    // member, which keeps its identity.
    virtual amf::Ptr<Serveur_Fiche_Structure> Structure() const;
    virtual void setStructure(const amf::Ptr<Serveur_Fiche_Structure> &value);
    virtual amf::Ptr<Serveur_TRIMM> Trimm() const;
    virtual void setTrimm(const amf::Ptr<Serveur_TRIMM> &value);

    // Fields by value, collections and byte arrays shared, nested members through
    // the accessors.
    void copy(const Serveur_Fiche_Content &other);

    static const amf::FieldTable &table();
};
