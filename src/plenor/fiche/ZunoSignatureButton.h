#pragma once

#include "platform/amf/Ptr.h"
#include "components/MessageBox.h"
#include "events/SignatureEvent.h"
#include "plenor/fiche/ZunoPictureField.h"
#include "views/SignatureView.h"

#include <QPointer>
#include <QPushButton>

class IFicheView;

// A field that collects a handwritten signature: a tap opens the signature
// popup; its picture (the signer's name above the strokes) goes as JPEG with
// the form's validation.
class ZunoSignatureButton : public QPushButton, public ZunoPictureField
{
    Q_OBJECT
public:
    // Between the confirmation and the encoding, under the pending box.
    static constexpr int ENCODE_DELAY_MS = 200;

    explicit ZunoSignatureButton(IFicheView *form, QWidget *parent = nullptr);
    ~ZunoSignatureButton() override;

    // IZunoComponent
    void setProperties(const amf::Ptr<Serveur_Propriete> &properties) override;
    void release() override;
    void setIsVisible(bool visible) override { setVisible(visible); }
    QWidget *widget() override { return this; }

    // IZunoPictureComponent
    QImage pictureBitMapData() const override { return m_lstSignatures; }
    void setPictureBitMapData(const QImage &picture) override;
    void restoreOwnPicture() override;
    int nbMaxImage() const override { return 1; }
    bool hasMaxProperty() const override { return false; }
    QString filename() const override;
    QList<amf::Ptr<Client_Composant_Evenement>> getServerEventCollection() override;

    // The signature picture; null until the first confirmation.
    QImage lstSignatures() const { return m_lstSignatures; }
    SignatureView *sigView() const { return m_sigView; }
    MessageBox *pendingBox() const { return m_messBox; }

    // Opens the signature popup over the form.
    void openSignatureView();

private:
    void onSignatureEvent(const SignatureEvent &event);
    void giveFormBack();

    QImage m_exportData;
    QImage m_lstSignatures;
    IFicheView *m_fiche;
    QPointer<SignatureView> m_sigView;
    QPointer<MessageBox> m_messBox;
    bool m_menuWasVisible = false;
    bool m_popupOpen = false;
};
