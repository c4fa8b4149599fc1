#pragma once

#include "SampleEntryForms.h"
#include "SampleFormRecords.h"
#include "SampleForms.h"
#include "SampleMissions.h"

#include "platform/amf/Value.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The sample transport company that the development server plays: one user,
// a menu of several levels, the profile strings and dynamic labels of a
// login, and the home tiles.
class SampleCompany
{
public:
    struct Account
    {
        QString login = QStringLiteral("demo"); // as the app sends it: lower case
        QString password = QStringLiteral("DEMO"); // as the app sends it: upper case
        QString client = QStringLiteral("DEMO");
    };

    SampleCompany();
    explicit SampleCompany(Account account);

    const Account &account() const { return m_account; }

    // The answer to one remote operation; false with a fault text when the
    // operation is unknown or its arguments are not what it takes.
    bool answer(const QString &operation, const QList<amf::Value> &arguments, amf::Value *result,
                QString *fault);

    // The home tiles as the tile page serves them.
    QByteArray carouselXml() const;

    // What the login answer carries, for the tests that read it back.
    static QString configurationXml();
    static QByteArray configModelesAmf();

    int acceptedDisclaimers() const { return m_acceptedDisclaimers; }
    int disconnections() const { return m_disconnections; }
    int commandsReceived() const { return m_commandsReceived; }
    SampleMissions &missions() { return m_missions; }
    const SampleEntryForms &entryForms() const { return m_entryForms; }
    const SampleForms &forms() const { return m_forms; }
    const SampleFormRecords &records() const { return m_records; }

private:
    amf::Value connexion(const amf::Value &request) const;
    bool isLoggedInUser(const amf::Value &user) const;

    Account m_account;
    SampleEntryForms m_entryForms;
    SampleForms m_forms;
    SampleFormRecords m_records;
    int m_acceptedDisclaimers = 0;
    int m_disconnections = 0;
    int m_commandsReceived = 0;
    SampleMissions m_missions;
};
