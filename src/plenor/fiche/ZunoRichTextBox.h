#pragma once

#include "platform/amf/Ptr.h"
#include "plenor/fiche/ZunoComponentRecords.h"

#include <QPlainTextEdit>
#include <optional>

class IFicheView;

// A multi-line free text, sent with the form's collected changes.
class ZunoRichTextBox : public QPlainTextEdit, public ZunoComponentRecords<>
{
    Q_OBJECT
public:
    explicit ZunoRichTextBox(IFicheView *form, QWidget *parent = nullptr);

    QString text() const { return toPlainText(); }
    // Worked out at the first query and kept for the form's life.
    bool isObligatoire() const;

    void setProperties(const amf::Ptr<Serveur_Propriete> &properties) override;
    void setDonnee(const amf::Ptr<Serveur_Fiche_Donnee> &donnee) override;
    bool isModified() const override { return toPlainText() != m_bufferedValue; }
    amf::Ptr<Client_Composant_Evenement> getServerEvent() override;
    void release() override;
    void setIsVisible(bool visible) override { setVisible(visible); }
    QWidget *widget() override { return this; }

private:
    IFicheView *m_form;
    QString m_bufferedValue;
    mutable std::optional<bool> m_obligatoire;
};
