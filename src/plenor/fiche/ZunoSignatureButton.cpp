/*
 * Opens a signature popup over the form, and turns a confirmed signature into the JPEG bytes sent
 * with the form. Opening hides the form's menu button and action bar; confirming or cancelling
 * both end in one handler that gives them back. A confirmed image is encoded after a short delay
 * behind a pending message box. The form may also write another picture over the bytes for a
 * while, then have the field's own restored.
 */
#include "platform/amf/Ptr.h"
#include "plenor/fiche/ZunoSignatureButton.h"

#include "TrelmoMobiliteContext.h"
#include "components/MessageBox.h"
#include "frontal/RemoteObjectFactory.h"
#include "frontal/remotevalues/Client_Composant_Evenement.h"
#include "frontal/remotevalues/Serveur_Propriete.h"
#include "plenor/fiche/IFicheView.h"
#include "plenor/fiche/PictureJpeg.h"
#include "plenor/fiche/ZunoExtendedProperties.h"
#include "platform/ui/View.h"
#include "services/utilities/Ressources.h"
#include "services/utilities/TrelmoLocalisation.h"
#include "services/utilities/ZunoPopupManager.h"
#include "views/SignatureView.h"

#include <QTimer>

ZunoSignatureButton::ZunoSignatureButton(IFicheView *form, QWidget *parent)
    : QPushButton(parent)
    , m_fiche(form)
{
    setMinimumHeight(68);
    setMaximumHeight(68);
    setIcon(Ressources::icon_signature.icon());
    setIconSize(QSize(48, 48));
    setText(QStringLiteral("Signer"));
    connect(this, &QPushButton::clicked, this, &ZunoSignatureButton::openSignatureView);
    connect(ZunoPopupManager::instance(), &ZunoPopupManager::popupRemoved, this, [this](QWidget *popup) {
        // Back or another popup took it off without confirmation.
        if (popup && popup == m_sigView && m_popupOpen)
            onSignatureEvent(SignatureEvent(SignatureEvent::SIGNATURECANCEL));
    });
    if (!PictureJpeg::available())
        setToolTip(PictureJpeg::UNAVAILABLE);
}

ZunoSignatureButton::~ZunoSignatureButton()
{
    // Cleared first, so that a popupRemoved raised by the removal below is not handled as a cancel
    // while the button is being destroyed.
    m_popupOpen = false;
    if (m_sigView && ZunoPopupManager::currentPopup() == m_sigView)
        ZunoPopupManager::removePopup();
    delete m_sigView;
    if (m_messBox)
        m_messBox->dispose();
}

void ZunoSignatureButton::setProperties(const amf::Ptr<Serveur_Propriete> &properties)
{
    m_properties = properties;
    if (!properties)
        return;
    QString label = labelOf(*properties);
    if (label.isEmpty())
        label = QStringLiteral("Signer");
    if (!PictureJpeg::available())
        label += QStringLiteral("\n") + PictureJpeg::UNAVAILABLE;
    // Qt reads a single '&' in a button text as a shortcut mark; doubled, "Nom & visa" is shown as
    // written.
    setText(label.replace(QLatin1Char('&'), QLatin1String("&&")));
    // Made visible; the form's page then shows or hides it. `actif` is not applied.
    setVisible(true);
    parseOptions(*properties);
}

void ZunoSignatureButton::release()
{
    m_fiche = nullptr;
    m_properties.reset();
    m_composantId.clear();
}

void ZunoSignatureButton::setPictureBitMapData(const QImage &picture)
{
    // Has to run before m_imgByteArray is overwritten. Only the first call keeps the bytes, so
    // several writes in a row still restore the field's own signature.
    keepOwnBytes();
    m_exportData = picture;
    // A null picture leaves no bytes, and isModified() is then false until restoreOwnPicture().
    m_imgByteArray = picture.isNull() ? QByteArray() : PictureJpeg::encode(picture);
}

void ZunoSignatureButton::restoreOwnPicture()
{
    m_exportData = QImage();
    restoreOwnBytes();
}

QString ZunoSignatureButton::filename() const
{
    // Built at the first query and then kept: id "12" gives "imgSig_12.jpg". A name given earlier
    // through setFilename() takes precedence.
    if (m_filename.isEmpty())
        m_filename = QStringLiteral("imgSig_") + m_composantId + QStringLiteral(".jpg");
    return m_filename;
}

QList<amf::Ptr<Client_Composant_Evenement>> ZunoSignatureButton::getServerEventCollection()
{
    return {getServerEvent()};
}

void ZunoSignatureButton::openSignatureView()
{
    ui::View *form = m_fiche ? m_fiche->formView() : nullptr;
    QWidget *over = form ? static_cast<QWidget *>(form) : window();
    // An existing view is reused, so signatureEvent is connected once per view and a confirmation
    // is not handled twice.
    if (!m_sigView) {
        m_sigView = new SignatureView(over);
        m_sigView->resize(over->size());
        connect(m_sigView, &SignatureView::signatureEvent, this, &ZunoSignatureButton::onSignatureEvent);
    }
    if (form) {
        QWidget *menu = m_fiche->menuButton();
        // Remembered so that giveFormBack() does not show a menu button that was already hidden
        // before the popup opened.
        m_menuWasVisible = menu && !menu->isHidden();
        if (menu)
            menu->hide();
        form->setActionBarVisible(false);
    }
    // Set at each opening, since the reused view would otherwise keep the value of an earlier one.
    m_sigView->IsMandatory = isObligatoire();
    m_popupOpen = true;
    m_sigView->show(over, form ? form->title() : QString());
}

void ZunoSignatureButton::giveFormBack()
{
    ui::View *form = m_fiche ? m_fiche->formView() : nullptr;
    if (!form)
        return;
    if (QWidget *menu = m_fiche->menuButton(); menu && m_menuWasVisible)
        menu->show();
    form->setActionBarVisible(true);
}

void ZunoSignatureButton::onSignatureEvent(const SignatureEvent &event)
{
    const bool confirmed = event.type() == SignatureEvent::SIGNATUREVALIDATE;
    // Cleared before removePopup(), whose popupRemoved signal would otherwise come back here as a
    // cancel.
    m_popupOpen = false;
    // On a cancel the popup may already be gone, or another may have taken its place; the test
    // avoids removing that other one.
    if (confirmed || ZunoPopupManager::currentPopup() == m_sigView)
        ZunoPopupManager::removePopup();
    giveFormBack();
    if (!confirmed)
        return;
    m_lstSignatures = event.lstSignature();

    const TrelmoLocalisation *texts = TrelmoMobiliteContext::instance()->localisation;
    ui::View *form = m_fiche ? m_fiche->formView() : nullptr;
    // A box left from an earlier signature is closed before its pointer is replaced.
    if (m_messBox)
        m_messBox->dispose();
    m_messBox = MessageBox::show(form ? static_cast<QWidget *>(form) : window(), MessageBox::MB_PENDING,
                                 Ressources::IC_SAVE, texts ? texts->PROCESSING : QStringLiteral("Traitement"),
                                 texts ? texts->PROCESSING_SIGNATURE : QStringLiteral("Traitement de la signature..."));
    QPointer<ZunoSignatureButton> self(this);
    // This timer keeps its own box, so it does not close the one a later confirmation puts in
    // m_messBox.
    QPointer<MessageBox> box(m_messBox);
    const QImage signature = m_lstSignatures;
    // Encoding runs on the interface thread; the delay returns to the event loop first, so the
    // message box can be drawn. With `this` as context, the timer does not fire once the button is
    // destroyed.
    QTimer::singleShot(ENCODE_DELAY_MS, this, [self, box, signature] {
        if (box)
            box->dispose();
        if (!self)
            return;
        // isModified() looks at these bytes, so a first signature counts as a change only from
        // here on.
        self->m_imgByteArray = PictureJpeg::encode(signature);
    });
}
