#pragma once

#include "platform/amf/Value.h"

#include <QList>
#include <QString>

// One column offered by the sort screen, and one entry of a list's stored
// sort choice.
struct SortColumnEntry
{
    QString libelle; // caption shown, the column's or the one stored
    QString nom; // "COL" and the column's position
    bool checked = false; // the column sorts the rows
    int order = 0; // priority among the checked entries, from 0

    bool operator==(const SortColumnEntry &o) const
    {
        return libelle == o.libelle && nom == o.nom && checked == o.checked && order == o.order;
    }

    // The stored form: an anonymous object with the four members.
    amf::Value toValue() const;
    // False when the value is not such an object (a damaged store).
    static bool fromValue(const amf::Value &value, SortColumnEntry *out);
};
