#pragma once

#include "platform/amf/Ptr.h"
#include "plenor/fiche/ZunoFieldState.h"
#include "views/components/ComboBoxEntry.h"

#include <QHash>
#include <QList>
#include <QWidget>

#include <optional>

class QLabel;

// The combo box field: one choice of the server's list, shown as a framed
// box with the chosen label; a tap opens its selector. Keys are held in
// upper case.
class ZunoComboBox : public QWidget, public ZunoFieldState
{
    Q_OBJECT
public:
    explicit ZunoComboBox(IFicheView *form, QWidget *parent = nullptr);

    void setProperties(const amf::Ptr<Serveur_Propriete> &properties) override;
    void setDonnee(const amf::Ptr<Serveur_Fiche_Donnee> &donnee) override;
    bool isModified() const override;
    // None without a held choice.
    amf::Ptr<Client_Composant_Evenement> getServerEvent() override;
    void setIsVisible(bool visible) override { setVisible(visible); }
    QWidget *widget() override { return this; }

    const QList<ComboBoxEntry> &entries() const { return m_entries; }
    std::optional<ComboBoxEntry> heldChoice() const { return m_bufferedValue; }
    QString shownText() const;

    void openSelector();
    // What the selector's confirm does.
    void choose(const ComboBoxEntry &entry);

    QSize sizeHint() const override { return {200, 56}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void hold(const std::optional<ComboBoxEntry> &entry);
    QString receivedKey() const;

    QList<ComboBoxEntry> m_entries;
    QHash<QString, qsizetype> m_index;
    std::optional<ComboBoxEntry> m_bufferedValue;
    QLabel *m_label;
};
