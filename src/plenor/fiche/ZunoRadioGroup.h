#pragma once

#include "platform/amf/Ptr.h"
#include "plenor/fiche/ZunoFieldState.h"

#include <QHash>
#include <QList>
#include <QWidget>

class QBoxLayout;
class QButtonGroup;
class TrelmoRadioButton;

// The radio group field: one button per choice, in a column when the
// extended properties are exactly "V", in a row otherwise. The buttons are
// made from the first properties record only; a button stands for its
// label, so a repeated label means the key of its last pair.
class ZunoRadioGroup : public QWidget, public ZunoFieldState
{
    Q_OBJECT
public:
    explicit ZunoRadioGroup(IFicheView *form, QWidget *parent = nullptr);

    void setProperties(const amf::Ptr<Serveur_Propriete> &properties) override;
    void setDonnee(const amf::Ptr<Serveur_Fiche_Donnee> &donnee) override;
    bool isModified() const override;
    amf::Ptr<Client_Composant_Evenement> getServerEvent() override;
    void setIsVisible(bool visible) override { setVisible(visible); }
    QWidget *widget() override { return this; }

    // "" when no button is selected.
    QString selectedKey() const;
    QList<TrelmoRadioButton *> buttons() const { return m_buttons; }
    bool isVertical() const { return m_vertical; }

private:
    void build(const Serveur_Propriete &properties);
    QString selectedLabel() const;
    void userSelected();

    QButtonGroup *m_group;
    QBoxLayout *m_container = nullptr;
    QList<TrelmoRadioButton *> m_buttons;
    QHash<QString, QString> m_keyToLabel;
    QHash<QString, QString> m_labelToKey;
    QString m_lastSelected;
    bool m_vertical = false;
};
