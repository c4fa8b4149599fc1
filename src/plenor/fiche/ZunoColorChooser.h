#pragma once

#include "platform/amf/Ptr.h"
#include "plenor/fiche/ZunoFieldState.h"

#include <QWidget>

// The colour field: a swatch of its colour; a tap opens the colour picker.
// A changed colour goes with the validation, never at once.
class ZunoColorChooser : public QWidget, public ZunoFieldState
{
    Q_OBJECT
public:
    explicit ZunoColorChooser(IFicheView *form, QWidget *parent = nullptr);

    // Shown or hidden as the record says; it stays tappable whatever its
    // `actif`.
    void setProperties(const amf::Ptr<Serveur_Propriete> &properties) override;
    amf::Ptr<Serveur_Fiche_Donnee> donnee() const override { return nullptr; }
    void setDonnee(const amf::Ptr<Serveur_Fiche_Donnee> &donnee) override;
    bool isModified() const override { return m_selectedColor != m_bufferedValue; }
    amf::Ptr<Client_Composant_Evenement> getServerEvent() override;
    void setIsVisible(bool visible) override { setVisible(visible); }
    QWidget *widget() override { return this; }

    quint32 selectedColor() const { return m_selectedColor; }
    // Opens the picker, as a tap does.
    void openPicker();

    QSize sizeHint() const override { return {200, 48}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    quint32 m_selectedColor = 0;
    quint32 m_bufferedValue = 0;
};
