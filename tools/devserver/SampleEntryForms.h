#pragma once

#include "platform/amf/Value.h"

#include <QList>
#include <QString>

// The sample company's forms beyond the customer: the menu's new transport
// order ("otv_saisie.w"), whose OK answers with the number of the order made,
// and the staff list's search form ("salaries_rech.w"), whose OK hands the
// list a search id that keeps the staff whose cells hold the typed text.
class SampleEntryForms
{
public:
    static inline const QString ORDER = QStringLiteral("otv_saisie.w");
    static inline const QString STAFF_SEARCH = QStringLiteral("salaries_rech.w");
    // The search id's prefix; the rest is the text searched for.
    static inline const QString SEARCH_ID = QStringLiteral("NOM=");

    // Arguments without the user.
    static bool handles(const QString &operation, const QList<amf::Value> &arguments);
    bool answer(const QString &operation, const QList<amf::Value> &arguments, amf::Value *result, QString *fault);

    int ordersMade() const { return m_orders; }

private:
    int m_orders = 0;
};
