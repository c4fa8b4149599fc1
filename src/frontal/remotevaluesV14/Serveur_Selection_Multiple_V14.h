#pragma once

#include "frontal/remotevalues/RemoteValue.h"
#include "frontal/remotevalues/Serveur_Selection_Multiple.h"
#include "frontal/remotevaluesV14/Serveur_Selection_Multiple_Structure_V14.h"

#include <memory>

// Serveur_Selection_Multiple as the V14 edition carries it.
class Serveur_Selection_Multiple_V14 : public amf::RecordOf<Serveur_Selection_Multiple_V14, Serveur_Selection_Multiple>
{
public:
    std::shared_ptr<Serveur_Selection_Multiple_Structure_V14> structure;

    std::shared_ptr<Serveur_Selection_Multiple_Structure> Structure() const override { return structure; }
    void setStructure(const std::shared_ptr<Serveur_Selection_Multiple_Structure> &value) override
    {
        remotevalues::setNested(structure, value);
    }

    static const amf::FieldTable &table()
    {
        static const amf::FieldTable fields(Serveur_Selection_Multiple::table(), {
            amf::field("structure", &Serveur_Selection_Multiple_V14::structure),
        });
        return fields;
    }
};
