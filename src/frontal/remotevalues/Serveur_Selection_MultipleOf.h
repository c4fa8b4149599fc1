#pragma once

#include "platform/amf/Ptr.h"
#include "frontal/remotevalues/RemoteValue.h"
#include "frontal/remotevalues/Serveur_Selection_Multiple.h"

#include <memory>

// What both edition variants of Serveur_Selection_Multiple add to it: their own `structure`, each
// typed with its own family's variant.
template<class Self, class Serveur_Selection_Multiple_StructureVariant>
class Serveur_Selection_MultipleOf : public amf::RecordOf<Self, Serveur_Selection_Multiple>
{
public:
    amf::Ptr<Serveur_Selection_Multiple_StructureVariant> structure;

    amf::Ptr<Serveur_Selection_Multiple_Structure> Structure() const override { return structure; }
    void setStructure(const amf::Ptr<Serveur_Selection_Multiple_Structure> &value) override
    {
        remotevalues::setNested(structure, value);
    }

    static const amf::FieldTable &table()
    {
        static const amf::FieldTable fields(Serveur_Selection_Multiple::table(), {
            amf::field("structure", &Serveur_Selection_MultipleOf::structure),
        });
        return fields;
    }
};
