#pragma once

#include "platform/amf/Record.h"
#include "platform/amf/Value.h"

#include <QString>
#include <memory>

class Serveur_Selection_Multiple_Structure;

// The answer of the multiple-selection picker.
class Serveur_Selection_Multiple : public amf::RecordOf<Serveur_Selection_Multiple>
{
public:
    amf::ArrayPtr donnees;
    amf::ArrayPtr commandes;

    // A variant holds its own member of its family; a base record holds none:
    // get gives null and set does nothing. Set copies the given record into the
    // member, which keeps its identity.
    virtual amf::Ptr<Serveur_Selection_Multiple_Structure> Structure() const;
    virtual void setStructure(const amf::Ptr<Serveur_Selection_Multiple_Structure> &value);

    // Fields by value, collections and byte arrays shared, nested members through
    // the accessors.
    void copy(const Serveur_Selection_Multiple &other);

    static const amf::FieldTable &table();
};
