#pragma once

#include "platform/amf/Record.h"
#include "platform/amf/Value.h"

#include <QString>
#include <memory>

#include "frontal/remotevalues/plenor2/Plenor.h"

// The layout of a record form.
class Serveur_Fiche_Structure : public amf::RecordOf<Serveur_Fiche_Structure>
{
public:
    amf::ArrayPtr composants;
    amf::Ptr<Plenor> plenor;

    // Fields by value; collections and byte arrays shared.
    void copy(const Serveur_Fiche_Structure &other);

    static const amf::FieldTable &table();
};
