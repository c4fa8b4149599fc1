#pragma once

#include "platform/amf/Ptr.h"
#include <QString>
#include <memory>

class QWidget;
class Client_Composant_Evenement;
class Serveur_Composant;
class Serveur_Fiche_Donnee;
class Serveur_Propriete;

// What the form screen knows of every field it builds. The form drives its
// fields only through this: it writes the component and the id once, then the
// properties and the values of each answer it applies, properties first.
class IZunoComponent
{
public:
    virtual ~IZunoComponent() = default;

    // The field id, the component's `champ`: the key of the field in the form,
    // the `champ` of its events. "L-" + id names the caption of field id.
    virtual QString composantId() const = 0;
    virtual void setComposantId(const QString &id) = 0;

    // Applied at once when written (as a rule: visibility, enabled state,
    // label); read back for `visible` when the form shows a page.
    virtual amf::Ptr<Serveur_Propriete> properties() const = 0;
    virtual void setProperties(const amf::Ptr<Serveur_Propriete> &properties) = 0;

    // Written once, before the id. Kinds that do not need it answer null.
    virtual amf::Ptr<Serveur_Composant> composant() const = 0;
    virtual void setComposant(const amf::Ptr<Serveur_Composant> &composant) = 0;

    // The value shown; writing it also sets the reference value that
    // isModified() compares with. Kinds without a value object answer null.
    virtual amf::Ptr<Serveur_Fiche_Donnee> donnee() const = 0;
    virtual void setDonnee(const amf::Ptr<Serveur_Fiche_Donnee> &donnee) = 0;

    // The current value differs from the reference value.
    virtual bool isModified() const = 0;

    // A new event for the field's current value (champ, event code, value,
    // type "E"); null for a field that sends nothing.
    virtual amf::Ptr<Client_Composant_Evenement> getServerEvent() = 0;

    // Drops the field's references to the form and the server objects.
    virtual void release() = 0;

    // Shows or hides the field and takes it into or out of the layout.
    virtual void setIsVisible(bool visible) = 0;

    // The control that stands for the field in the form's content.
    virtual QWidget *widget() = 0;
};
