/*
 * Fills a form request from its constructor arguments and copies one through the field table.
 * dateSuivi and noInterface are not constructor arguments, so a sender that needs them assigns
 * them afterwards.
 */
#include "Client_Fiche_Config.h"

#include "frontal/remotevalues/RemoteValue.h"

// All seven arguments are texts, so swapping two still compiles. The arguments P, M, E, R give
// etat E and recid R, although recid is declared and listed first.
Client_Fiche_Config::Client_Fiche_Config(const QString &programme, const QString &modele,
                                         const QString &etat, const QString &recid,
                                         const QString &suivi, const QString &crcStructure,
                                         const QString &crcTrimm)
    : programme(programme)
    , modele(modele)
    , recid(recid)
    , etat(etat)
    , suivi(suivi)
    , crcStructure(crcStructure)
    , crcTrimm(crcTrimm)
{
}

void Client_Fiche_Config::copy(const Client_Fiche_Config &other)
{
    // Overwrites dateSuivi and noInterface as well, though the constructor leaves them alone.
    remotevalues::copyFields(*this, other, table());
}

const amf::FieldTable &Client_Fiche_Config::table()
{
    static const amf::FieldTable fields{
        amf::field("programme", &Client_Fiche_Config::programme),
        amf::field("modele", &Client_Fiche_Config::modele),
        amf::field("recid", &Client_Fiche_Config::recid),
        amf::field("etat", &Client_Fiche_Config::etat),
        amf::field("suivi", &Client_Fiche_Config::suivi),
        amf::field("crcStructure", &Client_Fiche_Config::crcStructure),
        amf::field("crcTrimm", &Client_Fiche_Config::crcTrimm),
        amf::field("dateSuivi", &Client_Fiche_Config::dateSuivi),
        amf::field("noInterface", &Client_Fiche_Config::noInterface),
    };
    return fields;
}
