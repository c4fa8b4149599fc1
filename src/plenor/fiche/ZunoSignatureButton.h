#pragma once

#include "components/MessageBox.h"
#include "events/SignatureEvent.h"
#include "plenor/fiche/IZunoComponent.h"
#include "plenor/fiche/IZunoPictureComponent.h"
#include "plenor/fiche/ZunoPictureOptions.h"
#include "views/SignatureView.h"

#include <QPointer>
#include <QPushButton>

class IFicheView;

// A field that collects a handwritten signature: a tap opens the signature
// popup; its picture (the signer's name above the strokes) goes as JPEG with
// the form's validation.
class ZunoSignatureButton : public QPushButton, public IZunoComponent, public IZunoPictureComponent
{
    Q_OBJECT
public:
    // Between the confirmation and the encoding, under the pending box.
    static constexpr int ENCODE_DELAY_MS = 200;

    explicit ZunoSignatureButton(IFicheView *form, QWidget *parent = nullptr);
    ~ZunoSignatureButton() override;

    // IZunoComponent
    QString composantId() const override { return m_composantId; }
    void setComposantId(const QString &id) override { m_composantId = id; }
    std::shared_ptr<Serveur_Propriete> properties() const override { return m_properties; }
    void setProperties(const std::shared_ptr<Serveur_Propriete> &properties) override;
    std::shared_ptr<Serveur_Composant> composant() const override { return nullptr; }
    void setComposant(const std::shared_ptr<Serveur_Composant> &) override {}
    std::shared_ptr<Serveur_Fiche_Donnee> donnee() const override { return m_donnees; }
    void setDonnee(const std::shared_ptr<Serveur_Fiche_Donnee> &donnee) override { m_donnees = donnee; }
    bool isModified() const override { return !m_imgByteArray.isEmpty(); }
    std::shared_ptr<Client_Composant_Evenement> getServerEvent() override;
    void release() override;
    void setIsVisible(bool visible) override { setVisible(visible); }
    QWidget *widget() override { return this; }

    // IZunoPictureComponent
    QVariantMap pictureProperties() const override { return m_options.values(); }
    QByteArray pictureByteArray() const override { return m_imgByteArray; }
    QImage pictureBitMapData() const override { return m_lstSignatures; }
    void setPictureBitMapData(const QImage &picture) override;
    void restoreOwnPicture() override;
    int link() const override { return m_options.link(m_composantId); }
    bool isLinked() const override { return link() != ZunoPictureOptions::idNumber(m_composantId); }
    bool alwaysSendUnit() const override { return m_options.has(ZunoPictureOptions::ALWAYSSEND); }
    bool notAttachedifEmpty() const override { return m_options.has(ZunoPictureOptions::NOTIFEMPTY); }
    bool hasPictureProperties() const override { return m_hasSpecificProperties; }
    int nbMaxImage() const override { return 1; }
    bool hasMaxProperty() const override { return false; }
    QString filename() const override;
    void setFilename(const QString &name) override { m_filename = name; }
    QList<std::shared_ptr<Client_Composant_Evenement>> getServerEventCollection() override;
    bool isObligatoire() const override;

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
    QByteArray m_imgByteArray;
    QByteArray m_ownBytes;
    bool m_exportWritten = false;
    std::shared_ptr<Serveur_Propriete> m_properties;
    IFicheView *m_fiche;
    QString m_composantId;
    std::shared_ptr<Serveur_Fiche_Donnee> m_donnees;
    QPointer<SignatureView> m_sigView;
    mutable QString m_filename;
    ZunoPictureOptions m_options;
    bool m_hasSpecificProperties = false;
    QPointer<MessageBox> m_messBox;
    bool m_menuWasVisible = false;
    bool m_popupOpen = false;
};
