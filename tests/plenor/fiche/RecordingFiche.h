/*
 * Stands in for the form and appends the name of each request to one list, so a test can check
 * both which calls a field made and their order. Event objects are kept in a second list, in the
 * order of their "serverEvent" entries. It has no view and no menu button, so it suits fields that
 * need no screen.
 */
#pragma once

#include "platform/amf/Ptr.h"
#include "frontal/remotevalues/Client_Composant_Evenement.h"
#include "plenor/fiche/IFicheView.h"
#include "views/components/TraitementEntry.h"

#include <QStringList>
#include <memory>

// A form that records what its fields call.
class RecordingFiche : public IFicheView
{
public:
    void serverEvent(const amf::Ptr<Client_Composant_Evenement> &event, IZunoComponent *) override
    {
        events << event;
        calls << QStringLiteral("serverEvent");
    }
    void onActionClick(const TraitementEntry &entry, IZunoComponent *) override
    {
        // The entry's value follows the colon, so a test can tell actions apart by text alone.
        calls << QStringLiteral("onActionClick:") + entry.value.toString();
    }
    void openSimpleSelectionList(IZunoTextBox *) override { calls << QStringLiteral("openSimpleSelectionList"); }
    void openMultipleSelectionList(const amf::Ptr<Serveur_Selection_Multiple_Config> &) override
    {
        calls << QStringLiteral("openMultipleSelectionList");
    }
    void timedValidate(bool closing) override
    {
        // The flag is written out as text, giving "timedValidate:true" or "timedValidate:false".
        calls << QStringLiteral("timedValidate:%1").arg(closing ? QStringLiteral("true") : QStringLiteral("false"));
    }
    void cancel() override { calls << QStringLiteral("cancel"); }
    void close(bool noEvent) override
    {
        calls << QStringLiteral("close:%1").arg(noEvent ? QStringLiteral("true") : QStringLiteral("false"));
    }
    ui::View *formView() override { return nullptr; }
    QWidget *menuButton() const override { return nullptr; }

    QList<amf::Ptr<Client_Composant_Evenement>> events;
    QStringList calls;
};
