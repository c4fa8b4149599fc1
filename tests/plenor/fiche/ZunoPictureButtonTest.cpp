// The picture field: options, treatment, thumbnails, limit, popup and events.
#include "FicheSamples.h"
#include "MediaFixture.h"
#include "frontal/remotevalues/Client_Composant_Evenement.h"
#include "plenor/fiche/PictureJpeg.h"
#include "plenor/fiche/ZunoPictureButton.h"
#include "plenor/fiche/ZunoSignatureButton.h"
#include "plenor/fiche/skins/ZunoPictureButtonSkin.h"
#include "views/PictureView.h"
#include "views/models/PictureListModel.h"
#include "views/renderers/ListPictureRenderer.h"

#include <QAbstractItemModelTester>
#include <QBuffer>
#include "TrelmoMobiliteContext.h"
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QToolButton>

namespace {

using media::MediaFixture;
using samples::propriete;

// Red follows the column, green the row, and blue stays at 200, so the picture is plainly not grey
// before treatment: pixel (0, 0) is (0, 0, 200).
QImage colourful(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb((x * 7) % 256, (y * 3) % 256, 200));
    return image;
}

// Makes a picture field the way most tests need it, with its id set before its properties. The
// field keeps to the given form, so it has to be destroyed first; a local in the test body goes
// before the fixture does.
std::unique_ptr<ZunoPictureButton> field(media::MediaForm &form, const QString &id, const QString &shortcuts = QString(),
                                         const QString &etendues = QStringLiteral("capture"))
{
    auto button = std::make_unique<ZunoPictureButton>(&form);
    button->setComposantId(id);
    auto p = propriete(id, QStringLiteral("&Photos"), etendues);
    p->shortcuts = shortcuts;
    button->setProperties(p);
    return button;
}

// Samples a grid instead of reading each pixel: for 1000 by 750 that is 21 rows of 25 columns, 525
// pixels. An empty image counts as grey, so callers check the size as well.
bool isGrey(const QImage &image)
{
    for (int y = 0; y < image.height(); y += 37)
        for (int x = 0; x < image.width(); x += 41) {
            const QRgb c = image.pixel(x, y);
            if (qRed(c) != qGreen(c) || qGreen(c) != qBlue(c))
                return false;
        }
    return true;
}

class ZunoPictureButtonTest : public MediaFixture
{};

TEST_F(ZunoPictureButtonTest, PhotoBecomesOneGreyPictureWithThumbnailCountAndJpeg)
{
    // Without JPEG support the field disables its controls, and the rest of this test would fail
    // for that reason alone.
    ASSERT_TRUE(PictureJpeg::available());
    auto button = field(form, QStringLiteral("7"));
    // The label was given as "&Photos"; the shortcut marker must not show.
    EXPECT_EQ(button->skin()->libellePicture->text(), QStringLiteral("Photos"));
    EXPECT_FALSE(button->isModified());

    QTest::mouseClick(button->skin()->grpCamera, Qt::LeftButton);
    EXPECT_EQ(source()->captures, 1);
    EXPECT_EQ(button->statusColor(), ZunoPictureButton::COLOR_RUNNING);
    // Answers the capture started by the click with a large photo. The path serves only to give
    // the file name checked below.
    source()->givePhoto(colourful(4000, 3000), QStringLiteral("file:///photos/DCIM_0042.jpg"));
    // Read 200 ms after it came.
    EXPECT_TRUE(button->pictures().isEmpty());
    WAIT_UNTIL(button->pictures().size() == 1);
    EXPECT_EQ(button->statusColor(), ZunoPictureButton::COLOR_OK);
    EXPECT_EQ(button->filename(), QStringLiteral("DCIM_0042.jpg"));

    const QImage picture = button->bdImage();
    // The width becomes 1000 and the height follows in proportion: 3000 * 1000 / 4000 = 750.
    EXPECT_EQ(picture.size(), QSize(1000, 750));
    EXPECT_TRUE(isGrey(picture));
    EXPECT_EQ(button->skin()->nbImages->text(), QStringLiteral("1"));
    ASSERT_EQ(button->skin()->pictures->count(), 1);
    auto *thumb = qobject_cast<QLabel *>(button->skin()->pictures->itemAt(0)->widget());
    ASSERT_NE(thumb, nullptr);
    // Thumbnails are square whatever the shape of the picture, here 4:3.
    EXPECT_EQ(thumb->pixmap().size(), QSize(64, 64));
    EXPECT_EQ(QImage::fromData(button->pictureByteArray(), "JPEG").size(), QSize(1000, 750));
    EXPECT_TRUE(button->isModified());

    // The one event of the field carries its file name and bytes.
    const auto event = button->getServerEvent();
    EXPECT_EQ(event->evenement, QStringLiteral("VC"));
    EXPECT_EQ(event->valeur, QStringLiteral("DCIM_0042.jpg"));
    EXPECT_EQ(event->byteArray, button->pictureByteArray());
}

// Treatment brings the width to 1000, enlarging small pictures too, and computes the height in
// integers, dropping the fraction.
TEST_F(ZunoPictureButtonTest, TreatmentWidthsInIntegers)
{
    const std::pair<QSize, QSize> cases[] = {
        {{4000, 3000}, {1000, 750}},
        {{19, 7}, {1000, 368}}, // 7000 / 19 = 368.4
        {{500, 333}, {1000, 666}},
        {{3, 1000}, {1000, 333333}},
    };
    for (const auto &[in, out] : cases) {
        // The 3 by 1000 case would need 333333 rows of 1000 pixels, about 1.3 GB at four bytes
        // each, so treat() is not called for it.
        if (out.height() > 5000)
            continue; // the size rule holds; not worth the memory
        EXPECT_EQ(ZunoPictureButton::treat(colourful(in.width(), in.height())).size(), out) << in.width();
    }
    // Transparent parts show the 0xFFFFDD fill, greyed.
    QImage clear(10, 10, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    const QRgb c = ZunoPictureButton::treat(clear).pixel(500, 500);
    // The channels are summed and multiplied before the division: (255 + 255 + 221) * 33 = 24123,
    // and / 100 gives 241. Dividing 33 by 100 first would give 0 in integers.
    EXPECT_EQ(qRed(c), (0xFF + 0xFF + 0xDD) * 33 / 100);
}

// Follows one field from empty to full, through sending, to a deletion in the popup. The key is
// written "NbMax" to show that its case doesn't matter.
TEST_F(ZunoPictureButtonTest, NbmaxLimitsAndPopupDeletionFreesRoom)
{
    auto button = field(form, QStringLiteral("7"), QStringLiteral("NbMax:3"));
    EXPECT_EQ(button->nbMaxImage(), 3);
    EXPECT_TRUE(button->hasMaxProperty());
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(button->skin()->grpCamera->isEnabled()) << i;
        // The widths 40, 41 and 42 give treated heights of 750, 731 and 714, so the three pictures
        // differ and the test can tell which one was deleted.
        source()->givePhoto(colourful(40 + i, 30));
        WAIT_UNTIL(button->pictures().size() == i + 1);
    }
    EXPECT_FALSE(button->skin()->grpCamera->isEnabled());
    EXPECT_FALSE(button->skin()->grpBrowseFile->isEnabled());

    // Three pictures are sent under names of their own.
    const auto events = button->getServerEventCollection();
    ASSERT_EQ(events.size(), 3);
    for (int i = 0; i < 3; ++i) {
        // The number is the position in the list, counted from 0, so the names run from
        // Picture_7_0.jpg to Picture_7_2.jpg.
        EXPECT_EQ(events[i]->valeur, QStringLiteral("Picture_7_%1.jpg").arg(i));
        EXPECT_EQ(events[i]->evenement, QStringLiteral("VC"));
        EXPECT_EQ(QImage::fromData(events[i]->byteArray, "JPEG").width(), 1000);
    }

    // Delete the middle one in the popup: the field's own list loses it.
    const QImage first = button->pictures().at(0);
    const QImage third = button->pictures().at(2);
    button->openPictureView();
    PictureView *popup = button->pictureView();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(ZunoPopupManager::currentPopup(), popup);
    EXPECT_FALSE(form.view->actionBarVisible());
    EXPECT_EQ(popup->size(), form.view->size());
    // Watches the model from here on and aborts the run if a change breaks the rules of Qt's item
    // models. It has to exist before the deletion below to see the row go.
    QAbstractItemModelTester tester(popup->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_EQ(popup->model()->rowCount(), 3);
    QListView *list = popup->imageList();
    const QRect row = list->visualRect(popup->model()->index(1, 0));
    // Rows keep a 4:3 shape that follows the width of the list.
    EXPECT_EQ(row.height(), list->viewport()->width() * 3 / 4);
    // A tap beside the delete control does nothing.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
    EXPECT_EQ(button->pictures().size(), 3);
    // The point comes from the renderer's own deleteRect(), so the test keeps hitting the control
    // if it is moved within the row.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, ListPictureRenderer::deleteRect(row).center());
    ASSERT_EQ(button->pictures().size(), 2);
    EXPECT_EQ(button->pictures().at(0), first);
    EXPECT_EQ(button->pictures().at(1), third);
    // Still full until the popup closes.
    EXPECT_FALSE(button->skin()->grpCamera->isEnabled());
    // Closing the popup is what brings the field up to date: the counter, the thumbnails and both
    // buttons change only now, although the list already shrank with the tap.
    QTest::mouseClick(popup->okButton(), Qt::LeftButton);
    EXPECT_EQ(ZunoPopupManager::currentPopup(), nullptr);
    EXPECT_TRUE(form.view->actionBarVisible());
    EXPECT_TRUE(form.menu->isHidden() == false);
    EXPECT_EQ(button->skin()->nbImages->text(), QStringLiteral("2"));
    EXPECT_EQ(button->skin()->pictures->count(), 2);
    EXPECT_TRUE(button->skin()->grpCamera->isEnabled());
    EXPECT_TRUE(button->skin()->grpBrowseFile->isEnabled());
}

TEST_F(ZunoPictureButtonTest, EmptyingThroughBackLeavesNothingToSend)
{
    auto button = field(form, QStringLiteral("12"));
    EXPECT_EQ(button->nbMaxImage(), 1);
    source()->givePhoto(colourful(50, 50));
    // The field counts as modified once the picture has been read, so this also waits for the
    // photo to arrive.
    WAIT_UNTIL(button->isModified());
    // Without options one picture only.
    EXPECT_FALSE(button->skin()->grpCamera->isEnabled());
    button->openPictureView();
    PictureView *popup = button->pictureView();
    // Works on the model directly, without a tap. The model edits the field's own list, as the
    // checks below show.
    popup->model()->removeRows(0, 1);
    // Back takes the popup off without its OK: the field still refreshes.
    ZunoPopupManager::removePopup();
    EXPECT_EQ(button->skin()->nbImages->text(), QStringLiteral("0"));
    EXPECT_EQ(button->skin()->pictures->count(), 0);
    EXPECT_FALSE(button->isModified());
    EXPECT_TRUE(button->bdImage().isNull());
    EXPECT_TRUE(button->skin()->grpCamera->isEnabled());
    const auto events = button->getServerEventCollection();
    // An emptied field still gives one event, with a null name and no bytes, instead of an empty
    // collection.
    ASSERT_EQ(events.size(), 1);
    EXPECT_TRUE(events[0]->valeur.isNull());
    EXPECT_TRUE(events[0]->byteArray.isEmpty());
    // The popup is kept for the next tap.
    button->openPictureView();
    // The popup outlives its removal from the screen, so the pointer taken before is still valid
    // and its model shows the emptied list.
    EXPECT_EQ(button->pictureView(), popup);
    EXPECT_EQ(popup->model()->rowCount(), 0);
}

TEST_F(ZunoPictureButtonTest, NoCameraSaysSoOnceDisablesItAndOffersTheFileChooser)
{
    // Set before the fields are made, because each field finds out about the camera while it is
    // being set up.
    camera = false;
    auto first = field(form, QStringLiteral("7"));
    auto second = field(form, QStringLiteral("8"));
    const auto shown = boxes(QStringLiteral("Not supported"));
    // Two fields were made, yet only one box is open: the message isn't repeated for the second.
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0]->message(), QStringLiteral("The Camera is not supported..."));
    EXPECT_FALSE(first->skin()->grpCamera->isEnabled());
    EXPECT_TRUE(first->skin()->grpBrowseFile->isEnabled());

    QTest::mouseClick(first->skin()->grpBrowseFile, Qt::LeftButton);
    // Sources are numbered in the order the fields were made: 0 belongs to first, 1 to second.
    EXPECT_EQ(source(0)->browses, 1);
    EXPECT_EQ(first->statusColor(), ZunoPictureButton::COLOR_RUNNING);
    // A chosen file with transparent parts: drawn on white, then treated.
    QImage png(19, 10, QImage::Format_ARGB32);
    // PNG keeps the transparency that JPEG would lose, which the check of the colour below needs.
    png.fill(Qt::transparent);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    png.save(&buffer, "PNG");
    source(0)->giveFile(bytes);
    // No waiting here: a chosen file is read at once, unlike a photo, which is read after a delay.
    ASSERT_EQ(first->pictures().size(), 1);
    // 10 * 1000 / 19 = 526.3, cut to 526.
    EXPECT_EQ(first->bdImage().size(), QSize(1000, 526));
    const QRgb c = first->bdImage().pixel(10, 10);
    // White comes out as 765 * 33 / 100 = 252. Had the transparent parts reached the treatment
    // unfilled, its own fill would have given 241, so the value proves the white ground.
    EXPECT_EQ(qRed(c), 255 * 3 * 33 / 100);
    EXPECT_EQ(first->statusColor(), ZunoPictureButton::COLOR_OK);
    // The file name is left as it was.
    EXPECT_EQ(first->filename(), QStringLiteral("Picture_7.jpg"));

    // Bytes that are no picture add nothing.
    QTest::mouseClick(second->skin()->grpBrowseFile, Qt::LeftButton);
    source(1)->giveFile(QByteArray("not a picture"));
    EXPECT_TRUE(second->pictures().isEmpty());
    // Unreadable bytes end in the error colour, so the field doesn't stay in its running state.
    EXPECT_EQ(second->statusColor(), ZunoPictureButton::COLOR_ERROR);
}

TEST_F(ZunoPictureButtonTest, CameraFailuresAndNames)
{
    auto button = field(form, QStringLiteral("5"));
    // The exception thrown by the capture is caught by the field, and its text becomes the message
    // of the box. The status colour stays at running until the next result.
    source()->throwOnCapture = true;
    QTest::mouseClick(button->skin()->grpCamera, Qt::LeftButton);
    const auto errors = boxes(QStringLiteral("Error Occured"));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0]->message(), QStringLiteral("camera busy"));
    EXPECT_EQ(button->statusColor(), ZunoPictureButton::COLOR_RUNNING);

    source()->throwOnCapture = false;
    QTest::mouseClick(button->skin()->grpCamera, Qt::LeftButton);
    // Giving up the capture is treated like a failure: error colour and no picture.
    emit source()->cancelled();
    EXPECT_EQ(button->statusColor(), ZunoPictureButton::COLOR_ERROR);
    EXPECT_TRUE(button->pictures().isEmpty());

    // A photo without a file is named after the user.
    TrelmoMobiliteContext *ctx = TrelmoMobiliteContext::instance();
    // The context is shared by the whole process, so the user code is put back below; otherwise
    // later tests would run under this name.
    const QString saved = ctx->userCode;
    ctx->userCode = QStringLiteral("JDUPONT");
    source()->givePhoto(colourful(10, 10));
    // The name is settled as soon as the photo comes, before its pixels are read. That's why the
    // user code can be restored before the wait below.
    EXPECT_EQ(button->filename(), QStringLiteral("JDUPONT_img.jpg"));
    ctx->userCode = saved;
    WAIT_UNTIL(button->isModified());
}

// One options text with the values the field must derive from it. In has, the last column, any
// recognised option counts, even one whose number is unusable.
struct OptionCase
{
    const char *shortcuts;
    int nbmax;
    int link;
    bool linked, always, notIfEmpty, has;
};

// The field has the id "07". Without a join its link is its own number, 7, and "join:07" leads to
// the same number and so doesn't count as linked. A missing, non-numeric or zero nbmax falls back
// to 1. A join with a second colon, as in "join:4:x", counts as linked but gives link 1, not 4.
TEST_F(ZunoPictureButtonTest, OptionsTable)
{
    const OptionCase cases[] = {
        {"", 1, 7, false, false, false, false},
        {"NbMax:2", 2, 7, false, false, false, true},
        {"nbmax", 1, 7, false, false, false, true},
        {"nbmax:abc", 1, 7, false, false, false, true},
        {"nbmax:0", 1, 7, false, false, false, true},
        {"join:4:x", 1, 1, true, false, false, true},
        {"join:07", 1, 7, false, false, false, true},
        {"JOIN:9,AlwaysSend,notifempty", 1, 9, true, true, true, true},
    };
    for (const OptionCase &c : cases) {
        auto button = field(form, QStringLiteral("07"), QString::fromLatin1(c.shortcuts));
        const QString what = QString::fromLatin1(c.shortcuts);
        EXPECT_EQ(button->nbMaxImage(), c.nbmax) << what.toStdString();
        EXPECT_EQ(button->link(), c.link) << what.toStdString();
        EXPECT_EQ(button->isLinked(), c.linked) << what.toStdString();
        EXPECT_EQ(button->alwaysSendUnit(), c.always) << what.toStdString();
        EXPECT_EQ(button->notAttachedifEmpty(), c.notIfEmpty) << what.toStdString();
        EXPECT_EQ(button->hasPictureProperties(), c.has) << what.toStdString();
    }
    // Values keep their case; later properties add keys and remove none.
    auto button = field(form, QStringLiteral("3"), QStringLiteral("Join:5"));
    auto later = propriete(QStringLiteral("3"), QStringLiteral("Photos"), QStringLiteral("capture"));
    later->shortcuts = QStringLiteral("nbmax:2");
    // The second call brings only nbmax. Link 5 from the first call must survive, which shows that
    // options are merged and not replaced.
    button->setProperties(later);
    EXPECT_EQ(button->link(), 5);
    EXPECT_EQ(button->nbMaxImage(), 2);
    // An empty shortcuts text keeps them.
    button->setProperties(propriete(QStringLiteral("3"), QStringLiteral("Photos"), QStringLiteral("capture")));
    EXPECT_EQ(button->pictureProperties().value(QStringLiteral("join")).toString(), QStringLiteral("5"));
}

TEST_F(ZunoPictureButtonTest, MandatoryVisibleAndStillUsableWhenInactive)
{
    // Only a capital O directly after the comma makes the field mandatory: a small o or a space
    // before it doesn't count, and neither does a list that already begins with O.
    const std::pair<const char *, bool> mandatory[] = {
        {"capture,O", true}, {"O,capture,O", false}, {"capture", false}, {"capture,o", false}, {"capture, O", false}};
    for (const auto &[etendues, expected] : mandatory)
        EXPECT_EQ(field(form, QStringLiteral("1"), QString(), QString::fromLatin1(etendues))->isObligatoire(), expected)
            << etendues;

    auto button = std::make_unique<ZunoPictureButton>(&form);
    button->setComposantId(QStringLiteral("4"));
    // The two flags make the field invisible and inactive. Only the first has an effect: the field
    // is hidden, but its camera button stays enabled.
    button->setProperties(propriete(QStringLiteral("4"), QStringLiteral("P"), QStringLiteral("capture"), false, false));
    EXPECT_TRUE(button->isHidden());
    EXPECT_TRUE(button->skin()->grpCamera->isEnabled());
    // No component was ever given to this field, and setProperties() doesn't make one up.
    EXPECT_EQ(button->composant(), nullptr);
}

// An exported picture stands in for the last picture during one sending, then restoreOwnPicture()
// brings the field's own back.
TEST_F(ZunoPictureButtonTest, ExportPictureReplacesTheLastAndIsForgottenAfterwards)
{
    auto button = field(form, QStringLiteral("7"), QStringLiteral("nbmax:3"));
    for (int i = 0; i < 3; ++i) {
        source()->givePhoto(colourful(40, 30));
        WAIT_UNTIL(button->pictures().size() == i + 1);
    }
    const QByteArray own = button->pictureByteArray();
    // The height of 900 sets it apart from the field's pictures, which are 750 high (30 * 1000 /
    // 40), so the sizes in the events show which one was sent.
    QImage exported(1000, 900, QImage::Format_RGB32);
    exported.fill(Qt::white);
    button->setPictureBitMapData(exported);
    const auto events = button->getServerEventCollection();
    ASSERT_EQ(events.size(), 3);
    EXPECT_EQ(QImage::fromData(events[2]->byteArray, "JPEG").size(), QSize(1000, 900));
    EXPECT_EQ(QImage::fromData(events[1]->byteArray, "JPEG").size(), QSize(1000, 750));
    button->restoreOwnPicture();
    EXPECT_EQ(button->pictureByteArray(), own);

    // None: nothing to send at this validation, the pictures kept.
    button->setPictureBitMapData(QImage());
    // A null export makes the field count as unmodified while its list is left alone; the restore
    // below makes it modified again with three pictures.
    EXPECT_FALSE(button->isModified());
    button->restoreOwnPicture();
    EXPECT_TRUE(button->isModified());
    EXPECT_EQ(button->pictures().size(), 3);

    // Replacing the list: one copy with its thumbnail.
    button->setPicture(exported);
    EXPECT_EQ(button->pictures().size(), 1);
    EXPECT_EQ(button->skin()->nbImages->text(), QStringLiteral("1"));
    EXPECT_EQ(button->skin()->pictures->count(), 1);
    button->setPicture(QImage());
    EXPECT_TRUE(button->pictures().isEmpty());
    EXPECT_FALSE(button->isModified());
}

TEST_F(ZunoPictureButtonTest, WithoutJpegTheFieldsSaySoAndTakeNothing)
{
    // The switch is static and so shared with the other tests. It is turned off before the fields
    // are made and set back to its former value at the end.
    const bool before = PictureJpeg::setAvailable(false);
    auto button = field(form, QStringLiteral("7"));
    EXPECT_EQ(button->skin()->nbImages->text(), PictureJpeg::UNAVAILABLE);
    EXPECT_FALSE(button->skin()->grpCamera->isEnabled());
    EXPECT_FALSE(button->skin()->grpBrowseFile->isEnabled());
    EXPECT_TRUE(PictureJpeg::encode(colourful(10, 10)).isEmpty());
    auto signature = std::make_unique<ZunoSignatureButton>(&form);
    signature->setProperties(propriete(QStringLiteral("9"), QStringLiteral("Signature"), QStringLiteral("signature")));
    // A signature button has no counter to carry the message, so it appears in the button's own
    // text.
    EXPECT_TRUE(signature->text().contains(PictureJpeg::UNAVAILABLE));
    PictureJpeg::setAvailable(before);
}

TEST_F(ZunoPictureButtonTest, ScreenshotOfThePopupWithThumbnails)
{
    auto button = field(form, QStringLiteral("7"), QStringLiteral("nbmax:3"));
    // The field has to be inside the view to appear in the picture. Both the view and the unique
    // pointer could now delete it; the pointer goes first, at the end of the test, and a destroyed
    // widget leaves its parent. Changing the parent also hides a widget, hence show() below.
    button->setParent(form.view.get());
    button->setGeometry(0, 100, 480, 120);
    button->show();
    for (int i = 0; i < 2; ++i) {
        source()->givePhoto(colourful(400 + 100 * i, 300));
        WAIT_UNTIL(button->pictures().size() == i + 1);
    }
    // Lets layout and painting catch up, so that the grab shows the new thumbnails.
    QCoreApplication::processEvents();
    EXPECT_TRUE(form.view->grab().save(outputPath(QStringLiteral("forms_media/picture_field.png"))));
    button->openPictureView();
    QCoreApplication::processEvents();
    QWidget *window = form.view->window();
    const QImage shot = window->grab().toImage();
    EXPECT_TRUE(shot.save(outputPath(QStringLiteral("forms_media/picture_popup.png"))));
    // Both photos listed, the first one where its row stands, lighter than
    // the popup's dark ground.
    PictureView *popup = button->pictureView();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->model()->rowCount(), 2);
    QListView *list = popup->imageList();
    // The row is given in viewport coordinates but the shot covers the whole window, so the point
    // is mapped before it is used.
    const QPoint centre = list->viewport()->mapTo(window, list->visualRect(popup->model()->index(0, 0)).center());
    // The shot is measured in device pixels: at a ratio of 2, the point (100, 50) is pixel (200,
    // 100). The lightness must exceed 34 + 32 = 66.
    EXPECT_GT(shot.pixelColor(centre * window->devicePixelRatioF()).lightness(), 0x22 + 32);
    // Takes the popup off while the field and the form it belongs to still exist.
    ZunoPopupManager::removePopup();
}

} // namespace
