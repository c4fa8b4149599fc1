// The delivery page of the development server's customer form: a photo and
// a signature reach the server, whose answer states their sizes.
#include "SampleDelivery.h"
#include "SampleFormFixture.h"

#include "frontal/remotevalues/Client_Composant_Evenement.h"
#include "frontal/remotevalues/Client_Fiche_Config.h"
#include "frontal/remotevalues/Client_Fiche_Evenement.h"
#include "frontal/remotevalues/Serveur_Command_Content.h"
#include "frontal/remotevalues/Serveur_Reponse.h"
#include "frontal/TrelmoTextInput.h"
#include "lib/ExternalComponents/SignatureCapture.h"
#include "plenor/fiche/MediaFixture.h"
#include "plenor/fiche/ZunoPictureButton.h"
#include "plenor/fiche/ZunoSignatureButton.h"
#include "views/FicheView.h"
#include "views/ScreensFixture.h"
#include "views/SignatureView.h"

#include <QPushButton>
#include <QVariantMap>

namespace {

// Records the picture sources the form makes, so the test can hand over a photo itself. SetUp and
// TearDown bracket a swap of the factory that PictureSource keeps, and the base fixture is set up
// first and torn down last.
class SampleDeliveryTest : public devserver::SampleFormTest
{
protected:
    void SetUp() override
    {
        SampleFormTest::SetUp();
        // setFactory gives back the factory it replaces, which TearDown needs. The lambda captures
        // this fixture, so it must not stay installed once the fixture is gone.
        m_before = PictureSource::setFactory([this](QObject *parent) {
            auto *source = new media::FakePictureSource(parent, true);
            sources << source;
            return source;
        });
    }
    void TearDown() override
    {
        ZunoPopupManager::removePopup();
        // Without this, a later test would call a lambda whose fixture no longer exists.
        PictureSource::setFactory(m_before);
        SampleFormTest::TearDown();
    }

    // The sources are built with the parent they are given, and this list merely watches them: a
    // QPointer turns null when its object is deleted.
    QList<QPointer<media::FakePictureSource>> sources;

private:
    PictureSource::Factory m_before;
};

TEST_F(SampleDeliveryTest, PhotoAndSignatureArriveWithTheirSizes)
{
    FicheView *fiche = openCustomer();
    ASSERT_NE(fiche, nullptr);

    // A dynamic_cast gives null when the component is absent or of another kind, so both pointers
    // are checked before use.
    auto *photo = dynamic_cast<ZunoPictureButton *>(fiche->component(SampleDelivery::PHOTO));
    auto *signature = dynamic_cast<ZunoSignatureButton *>(fiche->component(SampleDelivery::SIGNATURE));
    ASSERT_TRUE(photo && signature);
    EXPECT_EQ(photo->nbMaxImage(), 3);
    EXPECT_TRUE(signature->isObligatoire());
    // The last page holds them.
    EXPECT_EQ(fiche->pageOf(SampleDelivery::PHOTO), fiche->lastPageDispo());
    EXPECT_EQ(fiche->pageOf(SampleDelivery::SIGNATURE), fiche->lastPageDispo());
    // This machine has no camera in the sample; the test gives the photos.
    for (MessageBox *box : boxes())
        box->dispose();

    // A 4:3 picture, larger than what is sent: 4000x3000 is expected to arrive as 1000x750, before
    // the signature is added.
    QImage shot(4000, 3000, QImage::Format_RGB32);
    shot.fill(QColor(0x3366AA));
    sources.last()->givePhoto(shot);
    // The photo is taken in asynchronously, so signing waits until the button reports a change.
    WAIT_UNTIL(photo->isModified());
    signature->click();
    SignatureCapture *pad = signature->sigView()->sig();
    // The stroke runs to x = 200, which the width check further down relies on.
    pad->press({10, 10});
    pad->moveTo({10, 10});
    pad->moveTo({200, 60});
    pad->release({200, 60});
    // Mandatory: the signer's name as well.
    signature->sigView()->nameSignature()->setText(QStringLiteral("M. Durand"));
    signature->sigView()->okButton()->click();
    WAIT_UNTIL(signature->isModified());
    // The size is read back instead of fixed, and both expected texts derive from it. With a
    // signature of 300x80, the photo would be stated as 1000x830 (750 + 80) and the signature as
    // 300x80.
    const QSize signed_ = signature->lstSignatures().size();
    ASSERT_GE(signed_.width(), 200);
    // The photo's last picture carries the signature below it.
    const QString photoSent = QStringLiteral("Picture_21_0.jpg 1000x%1").arg(750 + signed_.height());
    const QString signatureSent = QStringLiteral("imgSig_22.jpg %1x%2").arg(signed_.width()).arg(signed_.height());

    // The validation's pictures, then its OK click.
    auto event = RemoteObjectFactory::client_fiche_evenement();
    // Pictures go in before the OK click, and the received list is compared in order: photo, then
    // signature.
    for (const auto &picture : fiche->pictureEvents())
        event->composants->dense << amf::Value(picture);
    auto ok = RemoteObjectFactory::client_composant_evenement();
    ok->champ = SampleDelivery::OK;
    ok->evenement = QStringLiteral("C");
    event->composants->dense << amf::Value(ok);
    EXPECT_EQ(SampleDelivery::received(event), (QStringList{photoSent, signatureSent}));

    // The sample forms are asked directly here, not through the form screen's own sending.
    const auto answer = RemoteObjectFactory::serveur_reponse(served(QStringLiteral("ficheEvenement"), amf::Value(event)));
    ASSERT_TRUE(answer && answer->commandes && answer->commandes->dense.size() == 1);
    const auto message = answer->commandes->dense.first().as<Serveur_Command_Content>();
    ASSERT_TRUE(message);
    EXPECT_EQ(message->mesContenu,
              QStringLiteral("Fiche enregistr\u00e9e. Re\u00e7u : ") + photoSent + QStringLiteral(", ") + signatureSent + QLatin1Char('.'));

    // Any other event is not a validation.
    auto other = RemoteObjectFactory::client_fiche_evenement();
    // The event holds the photo's field event but no OK click, so answerValidation must return
    // false even for the customer program.
    other->composants->dense << amf::Value(photo->getServerEvent());
    amf::Value none;
    EXPECT_FALSE(SampleDelivery::answerValidation(other, QStringLiteral("clt_maj.w"), &none));
}

} // namespace
