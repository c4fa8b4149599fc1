#pragma once

#include "platform/amf/Ptr.h"
#include "plenor/fiche/IZunoComponent.h"

#include <QPlainTextEdit>
#include <optional>

class IFicheView;

// A multi-line free text, sent with the form's collected changes.
class ZunoRichTextBox : public QPlainTextEdit, public IZunoComponent
{
    Q_OBJECT
public:
    explicit ZunoRichTextBox(IFicheView *form, QWidget *parent = nullptr);

    QString text() const { return toPlainText(); }
    // Worked out at the first query and kept for the form's life.
    bool isObligatoire() const;

    QString composantId() const override { return m_id; }
    void setComposantId(const QString &id) override { m_id = id; }
    amf::Ptr<Serveur_Propriete> properties() const override { return m_properties; }
    void setProperties(const amf::Ptr<Serveur_Propriete> &properties) override;
    amf::Ptr<Serveur_Composant> composant() const override { return m_composant; }
    void setComposant(const amf::Ptr<Serveur_Composant> &composant) override { m_composant = composant; }
    amf::Ptr<Serveur_Fiche_Donnee> donnee() const override { return m_donnee; }
    void setDonnee(const amf::Ptr<Serveur_Fiche_Donnee> &donnee) override;
    bool isModified() const override { return toPlainText() != m_bufferedValue; }
    amf::Ptr<Client_Composant_Evenement> getServerEvent() override;
    void release() override;
    void setIsVisible(bool visible) override { setVisible(visible); }
    QWidget *widget() override { return this; }

private:
    IFicheView *m_form;
    QString m_id;
    amf::Ptr<Serveur_Propriete> m_properties;
    amf::Ptr<Serveur_Composant> m_composant;
    amf::Ptr<Serveur_Fiche_Donnee> m_donnee;
    QString m_bufferedValue;
    mutable std::optional<bool> m_obligatoire;
};
