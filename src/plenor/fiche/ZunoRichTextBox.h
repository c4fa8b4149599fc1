#pragma once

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
    std::shared_ptr<Serveur_Propriete> properties() const override { return m_properties; }
    void setProperties(const std::shared_ptr<Serveur_Propriete> &properties) override;
    std::shared_ptr<Serveur_Composant> composant() const override { return m_composant; }
    void setComposant(const std::shared_ptr<Serveur_Composant> &composant) override { m_composant = composant; }
    std::shared_ptr<Serveur_Fiche_Donnee> donnee() const override { return m_donnee; }
    void setDonnee(const std::shared_ptr<Serveur_Fiche_Donnee> &donnee) override;
    bool isModified() const override { return toPlainText() != m_bufferedValue; }
    std::shared_ptr<Client_Composant_Evenement> getServerEvent() override;
    void release() override;
    void setIsVisible(bool visible) override { setVisible(visible); }
    QWidget *widget() override { return this; }

private:
    IFicheView *m_form;
    QString m_id;
    std::shared_ptr<Serveur_Propriete> m_properties;
    std::shared_ptr<Serveur_Composant> m_composant;
    std::shared_ptr<Serveur_Fiche_Donnee> m_donnee;
    QString m_bufferedValue;
    mutable std::optional<bool> m_obligatoire;
};
