#pragma once

#include "frontal/remotevalues/RemoteValue.h"
#include "frontal/remotevalues/Serveur_Fiche_Content.h"
#include "frontal/remotevaluesSaaS/Serveur_Fiche_Structure_SaaS.h"
#include "frontal/remotevaluesSaaS/Serveur_TRIMM_SaaS.h"

#include <memory>

// Serveur_Fiche_Content as the SaaS and Local editions carry it.
class Serveur_Fiche_Content_SaaS : public amf::RecordOf<Serveur_Fiche_Content_SaaS, Serveur_Fiche_Content>
{
public:
    std::shared_ptr<Serveur_Fiche_Structure_SaaS> structure;
    std::shared_ptr<Serveur_TRIMM_SaaS> trimm;

    std::shared_ptr<Serveur_Fiche_Structure> Structure() const override { return structure; }
    void setStructure(const std::shared_ptr<Serveur_Fiche_Structure> &value) override
    {
        remotevalues::setNested(structure, value);
    }
    std::shared_ptr<Serveur_TRIMM> Trimm() const override { return trimm; }
    void setTrimm(const std::shared_ptr<Serveur_TRIMM> &value) override
    {
        remotevalues::setNested(trimm, value);
    }

    static const amf::FieldTable &table()
    {
        static const amf::FieldTable fields(Serveur_Fiche_Content::table(), {
            amf::field("structure", &Serveur_Fiche_Content_SaaS::structure),
            amf::field("trimm", &Serveur_Fiche_Content_SaaS::trimm),
        });
        return fields;
    }
};
