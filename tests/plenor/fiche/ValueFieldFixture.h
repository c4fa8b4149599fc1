/*
 * Puts value fields on a real window and keeps what they report. SetUp() ties the fake form to the
 * screen, make() builds a field on it, and props() and value() supply what the server would send.
 * A test then taps the field, fetches the selector with openSelector(), and reads form.sent or
 * form.pickers.
 */
#pragma once

#include "platform/amf/Ptr.h"
#include "frontal/remotevalues/Client_Composant_Evenement.h"
#include "frontal/remotevalues/Serveur_Composant.h"
#include "frontal/remotevalues/Serveur_Fiche_Donnee.h"
#include "frontal/remotevalues/Serveur_Propriete.h"
#include "frontal/remotevalues/Serveur_Selection_Multiple_Config.h"
#include "plenor/fiche/IFicheView.h"
#include "plenor/fiche/IZunoComponent.h"
#include "services/utilities/ScreenFixture.h"
#include "views/components/TraitementEntry.h"

#include <QVBoxLayout>

#include <memory>
#include <vector>

// The form screen as the fields see it, keeping what they hand it.
class FakeFiche : public IFicheView
{
public:
    // The texts are copied out when the call is made, so changing the event afterwards does not
    // alter the record.
    struct Sent
    {
        QString champ;
        QString evenement;
        QString valeur;
        IZunoComponent *field;
    };

    void serverEvent(const amf::Ptr<Client_Composant_Evenement> &event, IZunoComponent *field) override
    {
        // A null event is still recorded, with empty texts, so the count in sent matches the
        // number of calls.
        sent.push_back({event ? event->champ : QString(), event ? event->evenement : QString(),
                        event ? event->valeur : QString(), field});
    }
    void onActionClick(const TraitementEntry &, IZunoComponent *) override {}
    void openSimpleSelectionList(IZunoTextBox *) override {}
    void openMultipleSelectionList(const amf::Ptr<Serveur_Selection_Multiple_Config> &config) override
    {
        pickers.push_back(config);
    }
    void timedValidate(bool) override {}
    void cancel() override {}
    void close(bool) override {}
    ui::View *formView() override { return view; }
    QWidget *menuButton() const override { return nullptr; }

    ui::View *view = nullptr;
    std::vector<Sent> sent;
    std::vector<amf::Ptr<Serveur_Selection_Multiple_Config>> pickers;
};

// A phone window whose screen is the form the fields are put on.
class ValueFieldFixture : public ScreenFixture
{
protected:
    void SetUp() override
    {
        // The base has to run first, since the lines below use the screen it provides.
        ScreenFixture::SetUp();
        form.view = screen();
        column = new QVBoxLayout(screen());
    }

    // A field made for the form, put on its screen, with its id.
    template<class Field>
    Field *make(const QString &id = QStringLiteral("F1"), bool serveur = false)
    {
        // The field gets the address of form, and adding its widget to the column hands that
        // widget to the screen, so tests do not delete it.
        auto *field = new Field(&form);
        auto composant = amf::make<Serveur_Composant>();
        composant->champ = id;
        // True makes the field server-bound: date and time fields then report as soon as a
        // selector is confirmed.
        composant->serveur = serveur;
        field->setComposant(composant);
        field->setComposantId(id);
        column->addWidget(field->widget());
        field->widget()->show();
        return field;
    }

    static amf::Ptr<Serveur_Propriete> props(const QString &valeur = QString(), const QString &extended = QString(),
                                                    bool actif = true, const QString &format = QString())
    {
        auto p = amf::make<Serveur_Propriete>();
        // Fixed to the default id of make(). A field made with another id would still receive
        // properties named F1, and the same goes for value().
        p->champ = QStringLiteral("F1");
        p->libelle = QStringLiteral("Champ");
        p->valeur = valeur;
        p->proprietesEtendues = extended;
        p->visible = true;
        p->actif = actif;
        p->format = format;
        return p;
    }
    static amf::Ptr<Serveur_Fiche_Donnee> value(const QString &valeur)
    {
        auto d = amf::make<Serveur_Fiche_Donnee>();
        d->champ = QStringLiteral("F1");
        d->valeur = valeur;
        return d;
    }

    // The popup in the slot as a given selector class, or null.
    template<class Selector>
    static Selector *openSelector()
    {
        // Null both when the slot is empty and when it holds another class of popup, so tests
        // check the result before using it.
        return qobject_cast<Selector *>(ZunoPopupManager::currentPopup());
    }

    void pressBack()
    {
        window.dispatchKey(Qt::Key_Back);
        // Lets the work that the key queued run, so callers can look at the slot and the field
        // right away.
        QCoreApplication::processEvents();
    }

    FakeFiche form;
    QVBoxLayout *column = nullptr;
};
