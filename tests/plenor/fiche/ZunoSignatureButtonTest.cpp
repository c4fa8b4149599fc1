// The signature field and its popup.
#include "FicheSamples.h"
#include "MediaFixture.h"
#include "TrelmoMobiliteContext.h"
#include "frontal/TrelmoTextInput.h"
#include "frontal/remotevalues/Client_Composant_Evenement.h"
#include "lib/ExternalComponents/SignatureCapture.h"
#include "plenor/fiche/ZunoSignatureButton.h"
#include "plenor/fiche/ZunoTitle.h"
#include "views/SignatureView.h"

#include <QPushButton>
#include <QToolButton>

namespace {

using media::MediaFixture;
using samples::propriete;

class ZunoSignatureButtonTest : public MediaFixture
{
protected:
    // Makes an optional signature field unless the extended properties end in O. The id is set
    // before the properties, and the field must go before the fixture's form.
    std::unique_ptr<ZunoSignatureButton> field(const QString &id, const QString &etendues = QStringLiteral("signature"),
                                               const QString &libelle = QStringLiteral("&Signature du client"))
    {
        auto button = std::make_unique<ZunoSignatureButton>(&form);
        button->setComposantId(id);
        button->setProperties(propriete(id, libelle, etendues));
        return button;
    }

    // Draws one stroke running from y = 60 to y = 90, 30 high.
    // ConfirmationEncodesUnderThePendingBox adds that height to the name box, so changing these
    // points changes the size expected there.
    static void sign(SignatureCapture *pad)
    {
        pad->press({50, 60});
        pad->moveTo({80, 90});
        pad->moveTo({120, 70});
        pad->release({120, 70});
    }
};

TEST_F(ZunoSignatureButtonTest, LabelNameAndContract)
{
    auto button = field(QStringLiteral("9"));
    EXPECT_EQ(button->text(), QStringLiteral("Signature du client"));
    EXPECT_EQ(button->height() >= 0, true);
    EXPECT_EQ(button->minimumHeight(), 68);
    EXPECT_EQ(button->filename(), QStringLiteral("imgSig_9.jpg"));
    EXPECT_EQ(button->nbMaxImage(), 1);
    EXPECT_FALSE(button->hasMaxProperty());
    EXPECT_FALSE(button->isModified());
    // An empty label falls back to a text of the button's own, so it is never left blank.
    EXPECT_EQ(field(QStringLiteral("9"), QStringLiteral("signature"), QString())->text(), QStringLiteral("Signer"));
    // Hidden by the server, it is still made visible; the page decides.
    auto hidden = std::make_unique<ZunoSignatureButton>(&form);
    hidden->setProperties(propriete(QStringLiteral("3"), QStringLiteral("S"), QStringLiteral("signature"), false));
    EXPECT_FALSE(hidden->isHidden());
}

// With the O option, OK needs both a name and strokes. The test tries neither, then strokes alone,
// and each time the popup must stay open and the field unmodified.
TEST_F(ZunoSignatureButtonTest, MandatorySignatureWithoutNameOrStrokesIsRefused)
{
    auto button = field(QStringLiteral("9"), QStringLiteral("signature,O"));
    ASSERT_TRUE(button->isObligatoire());
    QTest::mouseClick(button.get(), Qt::LeftButton);
    SignatureView *popup = button->sigView();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsMandatory);
    EXPECT_EQ(ZunoPopupManager::currentPopup(), popup);
    EXPECT_FALSE(form.view->actionBarVisible());
    // The popup shows the title of the form it was opened from.
    EXPECT_EQ(popup->commentary()->text(), QStringLiteral("Livraison"));

    QTest::mouseClick(popup->okButton(), Qt::LeftButton);
    auto warned = boxes(QStringLiteral("Attention"));
    ASSERT_EQ(warned.size(), 1);
    EXPECT_EQ(warned[0]->message(), QStringLiteral("Le signataire et la signature sont obligatoires !"));
    // Closed before the second attempt, so that the single box counted afterwards must be a new
    // one.
    warned[0]->dispose();
    // Strokes without a name are refused as well; the popup stays.
    sign(popup->sig());
    QTest::mouseClick(popup->okButton(), Qt::LeftButton);
    EXPECT_EQ(boxes(QStringLiteral("Attention")).size(), 1);
    EXPECT_EQ(ZunoPopupManager::currentPopup(), popup);
    EXPECT_FALSE(button->isModified());
}

// Follows a complete signature: the picture is composed as soon as OK is tapped, but its JPEG
// bytes come later, and until then a pending box is shown and the field is not modified.
TEST_F(ZunoSignatureButtonTest, ConfirmationEncodesUnderThePendingBox)
{
    auto button = field(QStringLiteral("9"), QStringLiteral("signature,O"));
    QTest::mouseClick(button.get(), Qt::LeftButton);
    SignatureView *popup = button->sigView();
    popup->nameSignature()->setText(QStringLiteral("J. Dupont"));
    sign(popup->sig());
    QTest::mouseClick(popup->okButton(), Qt::LeftButton);

    EXPECT_EQ(ZunoPopupManager::currentPopup(), nullptr);
    EXPECT_TRUE(form.view->actionBarVisible());
    EXPECT_EQ(form.view->title(), QStringLiteral("Livraison"));
    // The name box above the cropped strokes, as wide as the wider.
    const QImage signature = button->lstSignatures();
    const int nameWidth = popup->nameSignature()->width();
    // The height is that of the name box plus the 30 the strokes of sign() cover from top to
    // bottom.
    EXPECT_EQ(signature.size(), QSize(qMax(nameWidth, 50), popup->nameSignature()->height() + 30));
    const auto pending = boxes(QStringLiteral("Traitement"));
    ASSERT_EQ(pending.size(), 1);
    EXPECT_EQ(pending[0]->message(), QStringLiteral("Traitement de la signature..."));
    EXPECT_FALSE(button->isModified());
    // The field becomes modified when the encoding is done; by then the pending box must be gone
    // too.
    WAIT_UNTIL(button->isModified());
    EXPECT_TRUE(boxes(QStringLiteral("Traitement")).isEmpty());
    EXPECT_EQ(QImage::fromData(button->pictureByteArray(), "JPEG").size(), signature.size());

    const auto events = button->getServerEventCollection();
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0]->valeur, QStringLiteral("imgSig_9.jpg"));
    EXPECT_EQ(events[0]->evenement, QStringLiteral("VC"));
    EXPECT_EQ(events[0]->byteArray, button->pictureByteArray());

    // Opened again: name and strokes are still there; confirming gives the same.
    QTest::mouseClick(button.get(), Qt::LeftButton);
    // The same popup is used again, so the pointer taken at the first opening still holds and
    // shows the earlier name.
    EXPECT_EQ(popup->nameSignature()->text(), QStringLiteral("J. Dupont"));
    QTest::mouseClick(popup->okButton(), Qt::LeftButton);
    EXPECT_EQ(button->lstSignatures(), signature);
}

// An optional signature may be confirmed with no name and no strokes. It gives a small 10 by 10
// picture rather than none, and the field still counts as modified.
TEST_F(ZunoSignatureButtonTest, EmptyUnnamedSignatureIsTenByTenAndBackKeepsThePrevious)
{
    auto button = field(QStringLiteral("4"));
    QTest::mouseClick(button.get(), Qt::LeftButton);
    QTest::mouseClick(button->sigView()->okButton(), Qt::LeftButton);
    EXPECT_EQ(button->lstSignatures().size(), QSize(10, 10));
    WAIT_UNTIL(button->isModified());
    const QByteArray bytes = button->pictureByteArray();

    // Back removes the popup without confirmation: the form comes back,
    // the signature stays.
    QTest::mouseClick(button.get(), Qt::LeftButton);
    // Strokes drawn but not confirmed: if leaving by Back took them over, the size and bytes
    // compared below would change.
    sign(button->sigView()->sig());
    EXPECT_FALSE(form.view->actionBarVisible());
    ZunoPopupManager::removePopup();
    EXPECT_TRUE(form.view->actionBarVisible());
    EXPECT_EQ(button->lstSignatures().size(), QSize(10, 10));
    EXPECT_EQ(button->pictureByteArray(), bytes);

    // The erase control clears the pad.
    QTest::mouseClick(button.get(), Qt::LeftButton);
    QTest::mouseClick(button->sigView()->buttonAction(), Qt::LeftButton);
    EXPECT_FALSE(button->sigView()->sig()->hasPoint());
}

TEST_F(ZunoSignatureButtonTest, ExportPictureIsSentThenForgotten)
{
    auto button = field(QStringLiteral("4"));
    QTest::mouseClick(button.get(), Qt::LeftButton);
    QTest::mouseClick(button->sigView()->okButton(), Qt::LeftButton);
    WAIT_UNTIL(button->isModified());
    const QByteArray own = button->pictureByteArray();
    QImage exported(80, 40, QImage::Format_RGB32);
    exported.fill(Qt::white);
    // The export is used for sending only: the event carries 80 by 40, while the field still
    // reports its own 10 by 10 picture.
    button->setPictureBitMapData(exported);
    EXPECT_EQ(QImage::fromData(button->getServerEventCollection()[0]->byteArray, "JPEG").size(), QSize(80, 40));
    EXPECT_EQ(button->pictureBitMapData().size(), QSize(10, 10));
    button->restoreOwnPicture();
    EXPECT_EQ(button->pictureByteArray(), own);
    button->setPictureBitMapData(QImage());
    // A null export makes the field count as unmodified until restoreOwnPicture() ends it.
    EXPECT_FALSE(button->isModified());
    button->restoreOwnPicture();
    EXPECT_TRUE(button->isModified());
}

TEST_F(ZunoSignatureButtonTest, ScreenshotOfThePadWithASignature)
{
    auto button = field(QStringLiteral("9"));
    QTest::mouseClick(button.get(), Qt::LeftButton);
    SignatureView *popup = button->sigView();
    // Lets the popup be laid out first, because the stroke below is scaled to the size of the pad.
    QCoreApplication::processEvents();
    popup->nameSignature()->setText(QStringLiteral("Jeanne Dupont"));
    SignatureCapture *pad = popup->sig();
    const QRect r = pad->rect();
    pad->press({r.width() * 0.15, r.height() * 0.6});
    // Draws a wave from 15% to 85% of the width whose swing shrinks from 25% to 12.5% of the
    // height, so y stays between 35% and 85% and inside the pad. At i = 20, t is 0.5 and the point
    // lies at 50% across and about 78% down.
    for (int i = 0; i <= 40; ++i) {
        const qreal t = i / 40.0;
        pad->moveTo({r.width() * (0.15 + 0.7 * t), r.height() * (0.6 - 0.25 * std::sin(t * 9.0) * (1 - t * 0.5))});
    }
    pad->release({r.width() * 0.85, r.height() * 0.55});
    QCoreApplication::processEvents();
    // Taken before OK, which closes the popup.
    EXPECT_TRUE(form.view->window()->grab().save(outputPath(QStringLiteral("forms_media/signature_pad.png"))));
    QTest::mouseClick(popup->okButton(), Qt::LeftButton);
    const QImage signature = button->lstSignatures();
    EXPECT_TRUE(signature.save(outputPath(QStringLiteral("forms_media/signature_picture.png"))));
    // The strokes and the name are drawn in dark ink on white.
    int ink = 0;
    for (int y = 0; y < signature.height(); ++y) {
        for (int x = 0; x < signature.width(); ++x)
            ink += signature.pixelColor(x, y).lightness() < 128;
    }
    EXPECT_GT(ink, 50);
}

} // namespace
