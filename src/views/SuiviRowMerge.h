#pragma once

#include "platform/amf/Value.h"

#include <QList>
#include <QString>

// Merges the rows a record form hands back into the rows a list holds. A
// row's record id is its cell at its length - 7 and its field key its cell
// at its length - 5. A returned row with a negative record id removes every
// held row it matches; any other replaces the first row it matches, in the
// order given (the shown rows first), or is added at the end. Rows are
// looked up by id and key in hashes, so a merge stays linear.
class SuiviRowMerge
{
public:
    static QString cellText(const amf::Value &cell);
    static QString recordId(const amf::Value &row);
    static QString fieldKey(const amf::Value &row);

    // `held` is changed in place. `walkOrder` lists indexes into `held` in the
    // order the rows are looked at (shown rows first); rows it leaves out are
    // looked at after it, in held order. Returns true when anything changed.
    static bool merge(QList<amf::Value> &held, const QList<amf::Value> &returned,
                      const QList<int> &walkOrder = {});

    SuiviRowMerge() = delete;
};
