#pragma once

#include "platform/amf/Value.h"

#include <QHash>
#include <QList>
#include <QString>

// What the sample customer form does beyond its fields: its validation
// (refused once with a message for each customer, accepted the next time,
// the list's row handed back changed), its contacts opened as a child form by
// a button or a process, its payer chosen in the customers lookup list, and
// the values of the list's customers.
class SampleFormRecords
{
public:
    // Arguments without the user. True for the calls answered here rather
    // than by SampleForms.
    static bool handles(const QString &operation, const QList<amf::Value> &arguments);
    bool answer(const QString &operation, const QList<amf::Value> &arguments, amf::Value *result, QString *fault);
    // Completes SampleForms' answer to a customer form request, and keeps
    // the values its answer to a field event wrote, saved with the record at
    // the next accepted validation (the client sends only what differs).
    void complete(const QString &operation, const QList<amf::Value> &arguments, amf::Value *result);

    int validationsRefused() const { return m_refused; }
    int validationsAccepted() const { return m_accepted; }

    static inline const QString CUSTOMER = QStringLiteral("clt_maj.w");
    static inline const QString CONTACTS = QStringLiteral("cct_maj.w");

private:
    amf::Value validate(const amf::Value &event);
    amf::Value contacts(const QString &recid) const;
    amf::Value payer(const amf::Value &event) const;

    // Per customer: whether a validation was refused already, and the
    // values saved.
    QHash<QString, bool> m_triedOnce;
    QHash<QString, QHash<QString, QString>> m_saved;
    QHash<QString, QHash<QString, QString>> m_answered;
    int m_refused = 0;
    int m_accepted = 0;
};
