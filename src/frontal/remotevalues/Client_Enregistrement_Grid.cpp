/*
 * Describes a row reference as four named fields, three texts and one number, which copy transfers
 * one by one.
 */
#include "Client_Enregistrement_Grid.h"

#include "frontal/remotevalues/RemoteValue.h"

void Client_Enregistrement_Grid::copy(const Client_Enregistrement_Grid &other)
{
    remotevalues::copyFields(*this, other, table());
}

const amf::FieldTable &Client_Enregistrement_Grid::table()
{
    // An unset ligne is NaN, which equals nothing, itself included: test it with std::isnan, not
    // ==.
    static const amf::FieldTable fields{
        amf::field("mode", &Client_Enregistrement_Grid::mode),
        amf::field("recid", &Client_Enregistrement_Grid::recid),
        amf::field("cle", &Client_Enregistrement_Grid::cle),
        amf::field("ligne", &Client_Enregistrement_Grid::ligne),
    };
    return fields;
}
