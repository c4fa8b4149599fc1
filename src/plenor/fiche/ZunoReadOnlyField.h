#pragma once

#include "platform/amf/Ptr.h"
#include "plenor/fiche/ZunoComponentRecords.h"

#include <QLabel>

// Stands for a field whose kind the client does not build yet: it shows the
// field's label and value, read-only, and never counts as changed, so the form
// keeps the field on screen without sending anything for it.
class ZunoReadOnlyField : public QLabel, public ZunoComponentRecords<>
{
    Q_OBJECT
public:
    // `kindName`: the class the field stands for.
    explicit ZunoReadOnlyField(const QString &kindName, QWidget *parent = nullptr);

    QString kindName() const { return m_kindName; }

    void setProperties(const amf::Ptr<Serveur_Propriete> &properties) override;
    void setDonnee(const amf::Ptr<Serveur_Fiche_Donnee> &donnee) override;
    bool isModified() const override { return false; }
    amf::Ptr<Client_Composant_Evenement> getServerEvent() override { return nullptr; }
    void release() override;
    void setIsVisible(bool visible) override { setVisible(visible); }
    QWidget *widget() override { return this; }

private:
    void showText();

    QString m_kindName;
};
