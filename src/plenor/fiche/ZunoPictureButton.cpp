/*
 * Collects pictures from the camera or from files, shows them as thumbnails and turns them into
 * JPEG events for the server. A new picture goes through treat(), which resizes it and makes it
 * grey, then through encode(), which adds it to m_listeBitMapData. That list is what gets sent and
 * what the picture view works on; m_bdImage is the current picture and m_imgByteArray its JPEG.
 * Code that changes the list must also refresh the thumbnails and call limitCheck(), which opens
 * or closes the two source buttons.
 */
#include "platform/amf/Ptr.h"
#include "plenor/fiche/ZunoPictureButton.h"

#include "components/MessageBox.h"
#include "TrelmoMobiliteContext.h"
#include "frontal/RemoteObjectFactory.h"
#include "frontal/remotevalues/Client_Composant_Evenement.h"
#include "frontal/remotevalues/Serveur_Propriete.h"
#include "plenor/fiche/IFicheView.h"
#include "plenor/fiche/PictureJpeg.h"
#include "plenor/fiche/PictureSource.h"
#include "plenor/fiche/ZunoExtendedProperties.h"
#include "plenor/fiche/skins/ZunoPictureButtonSkin.h"
#include "platform/ui/View.h"
#include "services/utilities/Ressources.h"
#include "services/utilities/ZunoPopupManager.h"
#include "views/PictureView.h"

#include <QBuffer>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <stdexcept>

ZunoPictureButton::ZunoPictureButton(IFicheView *form, QWidget *parent)
    : QFrame(parent)
    , m_fiche(form)
    , m_source(PictureSource::create(this))
    , m_skin(new ZunoPictureButtonSkin(this))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_skin);

    // Asked once and kept; limitCheck() uses the stored answer from then on.
    m_cameraAvailable = m_source->cameraAvailable();
    connect(m_source, &PictureSource::captured, this, &ZunoPictureButton::onCaptured);
    connect(m_source, &PictureSource::failed, this, [this] { setStatus(COLOR_ERROR); });
    connect(m_source, &PictureSource::cancelled, this, [this] { setStatus(COLOR_ERROR); });
    connect(m_source, &PictureSource::fileChosen, this, &ZunoPictureButton::onFileChosen);

    QWidget *over = m_fiche && m_fiche->formView() ? static_cast<QWidget *>(m_fiche->formView()) : nullptr;
    if (!m_cameraAvailable) {
        // One box for all the picture fields of a form.
        static QPointer<MessageBox> notSupported;
        // The QPointer turns null when the box is destroyed, so a field created later can show the
        // message again.
        if (!notSupported)
            notSupported = MessageBox::show(over, MessageBox::MB_OK, Ressources::IC_ALERT,
                                            QStringLiteral("Not supported"), QStringLiteral("The Camera is not supported..."));
        m_skin->greyCamera();
    }
    connect(m_skin->grpCamera, &QToolButton::clicked, this, &ZunoPictureButton::capture);
    connect(m_skin->grpBrowseFile, &QToolButton::clicked, this, &ZunoPictureButton::browse);
    connect(m_skin, &ZunoPictureButtonSkin::listImagesClicked, this, &ZunoPictureButton::openPictureView);
    // The popup manager is shared, so the signal may concern some other popup. The null test keeps
    // a null popup from matching a view that was never created.
    connect(ZunoPopupManager::instance(), &ZunoPopupManager::popupRemoved, this, [this](QWidget *popup) {
        if (popup && popup == m_lstImgView)
            onPopupGone();
    });

    if (!PictureJpeg::available()) {
        // Without JPEG nothing could be sent: say so rather than send nothing.
        m_skin->libellePicture->setToolTip(PictureJpeg::UNAVAILABLE);
        m_skin->nbImages->setText(PictureJpeg::UNAVAILABLE);
        m_skin->nbImages->setWordWrap(true);
    }
    limitCheck();
}

// The view was given the address of m_listeBitMapData, so it must be gone before the list is. It
// is taken off the popup manager first, while the pointer is still valid.
ZunoPictureButton::~ZunoPictureButton()
{
    if (m_lstImgView && ZunoPopupManager::currentPopup() == m_lstImgView)
        ZunoPopupManager::removePopup();
    delete m_lstImgView;
}

QColor ZunoPictureButton::statusColor() const
{
    return m_skin->statusColor();
}

void ZunoPictureButton::setStatus(const QColor &color)
{
    m_skin->setStatusColor(color);
}

// Null properties are stored but leave the caption, visibility and options as they were.
void ZunoPictureButton::setProperties(const amf::Ptr<Serveur_Propriete> &properties)
{
    m_properties = properties;
    if (!properties)
        return;
    QString label = labelOf(*properties);
    m_skin->libellePicture->setText(label);
    // `actif` is not applied: the field stays usable.
    setVisible(properties->visible);
    parseOptions(*properties);
    limitCheck();
}

QString ZunoPictureButton::caption() const
{
    return m_skin->libellePicture->text();
}

// Capture, browse and the picture view still work without a form: the source gets a null parent
// and the view opens over the field's own window. The pictures already taken are kept.
void ZunoPictureButton::release()
{
    m_fiche = nullptr;
    m_properties.reset();
    m_donnees.reset();
}

// Sets a picture that stands in for the last one when events are built; the list itself is
// untouched. keepOwnBytes() has to run before m_imgByteArray is overwritten, and
// restoreOwnPicture() is the way back. A null picture clears the bytes, and without a current
// picture they stay as they are.
void ZunoPictureButton::setPictureBitMapData(const QImage &picture)
{
    keepOwnBytes();
    m_exportBDimage = picture;
    if (picture.isNull())
        m_imgByteArray.clear();
    else if (!m_bdImage.isNull())
        m_imgByteArray = PictureJpeg::encode(picture);
}

void ZunoPictureButton::restoreOwnPicture()
{
    m_exportBDimage = QImage();
    restoreOwnBytes();
}

// The default is built on the first call and then kept: id "P1" gives "Picture_P1.jpg", and a
// later change of id does not alter it. A capture replaces the name.
QString ZunoPictureButton::filename() const
{
    if (m_filename.isEmpty())
        m_filename = QStringLiteral("Picture_") + m_composantId + QStringLiteral(".jpg");
    return m_filename;
}

// Builds one event per picture, numbered from 0: two pictures of field "P1" are named
// "Picture_P1_0.jpg" and "Picture_P1_1.jpg". With no pictures a single event carries just the id
// and the code, without name or bytes. A non-empty lastJpeg replaces the bytes of the last picture
// only; the others are encoded here.
QList<amf::Ptr<Client_Composant_Evenement>> ZunoPictureButton::eventsOf(const QString &id,
                                                                                const QList<QImage> &pictures,
                                                                                const QByteArray &lastJpeg)
{
    QList<amf::Ptr<Client_Composant_Evenement>> events;
    if (pictures.isEmpty()) {
        auto event = RemoteObjectFactory::client_composant_evenement();
        event->champ = id;
        event->evenement = QStringLiteral("VC");
        events << event;
        return events;
    }
    for (qsizetype i = 0; i < pictures.size(); ++i) {
        auto event = RemoteObjectFactory::client_composant_evenement();
        event->champ = id;
        event->evenement = QStringLiteral("VC");
        event->valeur = QStringLiteral("Picture_%1_%2.jpg").arg(id).arg(i);
        const bool last = i == pictures.size() - 1;
        event->byteArray = last && !lastJpeg.isEmpty() ? lastJpeg : PictureJpeg::encode(pictures.at(i));
        events << event;
    }
    return events;
}

// The exported picture, if set, travels in place of the last one. With an empty list it is not
// sent at all. Afterwards the current picture is the last of the list, or null.
QList<amf::Ptr<Client_Composant_Evenement>> ZunoPictureButton::getServerEventCollection()
{
    const QByteArray exported = m_exportBDimage.isNull() ? QByteArray() : PictureJpeg::encode(m_exportBDimage);
    auto events = eventsOf(m_composantId, m_listeBitMapData, exported);
    m_bdImage = m_listeBitMapData.isEmpty() ? QImage() : m_listeBitMapData.last();
    return events;
}

// Brings a picture to the fixed width WIDTH, keeping its proportions, and makes it grey. A null
// source gives a null image.
QImage ZunoPictureButton::treat(const QImage &source)
{
    if (source.isNull() || source.width() <= 0)
        return {};
    const int w = source.width();
    const int h = source.height();
    // A source twice as wide as it is high gets half of WIDTH. The product is taken in 64 bits so
    // that a large height cannot overflow, and a very flat picture still gets one row.
    const int height = qMax(1, int(qint64(h) * WIDTH / w));
    QImage canvas(WIDTH, height, QImage::Format_RGB32);
    // Shows through wherever the source is transparent, and is then turned grey like the rest.
    canvas.fill(QColor(0xFFFFDD));
    {
        const QImage scaled = source.scaled(WIDTH, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QPainter p(&canvas);
        p.drawImage(QPoint(0, 0), scaled);
    }
    for (int y = 0; y < canvas.height(); ++y) {
        // RGB32 stores each pixel as one QRgb, which is what allows this cast. The painter has
        // already ended with its block, so nothing else is drawing on the canvas.
        auto *line = reinterpret_cast<QRgb *>(canvas.scanLine(y));
        for (int x = 0; x < canvas.width(); ++x) {
            const QRgb c = line[x];
            // 0.33 each, in integers: (R + G + B) x 33 / 100.
            const int g = (qRed(c) + qGreen(c) + qBlue(c)) * 33 / 100;
            line[x] = qRgb(g, g, g);
        }
    }
    return canvas;
}

// Returns a square of THUMBNAIL pixels cut from the middle of the picture, or a null image when
// the bytes cannot be decoded.
QImage ZunoPictureButton::thumbnail(const QByteArray &jpeg)
{
    QBuffer buffer;
    buffer.setData(jpeg);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    const QSize size = reader.size();
    if (size.isValid() && !size.isEmpty()) {
        // Decoded straight to the covering size: the JPEG reader scales as it reads.
        reader.setScaledSize(size.scaled(THUMBNAIL, THUMBNAIL, Qt::KeepAspectRatioByExpanding));
    }
    QImage image = reader.read();
    if (image.isNull())
        return {};
    // Covers the case where the reader gave no usable size beforehand and the decoded picture is
    // smaller than the square.
    if (image.width() < THUMBNAIL || image.height() < THUMBNAIL)
        image = image.scaled(THUMBNAIL, THUMBNAIL, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    // For a picture twice as wide as high, scaled to 2 x THUMBNAIL by THUMBNAIL, the cut starts at
    // x = THUMBNAIL / 2 and y = 0.
    return image.copy((image.width() - THUMBNAIL) / 2, (image.height() - THUMBNAIL) / 2, THUMBNAIL, THUMBNAIL);
}

void ZunoPictureButton::addSourceImage(const QImage &image)
{
    if (image.isNull())
        return;
    m_bdImage = treat(image);
    encode();
}

// Takes its input from m_bdImage, which the caller sets first; a null one changes nothing. The
// list takes no picture beyond nbMaxImage(). The new thumbnail is appended alone, so the earlier
// ones need not be encoded again.
void ZunoPictureButton::encode()
{
    if (m_bdImage.isNull())
        return;
    m_imgByteArray = PictureJpeg::encode(m_bdImage);
    if (m_listeBitMapData.size() < nbMaxImage()) {
        m_listeBitMapData.append(m_bdImage);
        auto *thumb = new QLabel(m_skin->listImages);
        thumb->setFixedSize(THUMBNAIL, THUMBNAIL);
        thumb->setPixmap(QPixmap::fromImage(thumbnail(m_imgByteArray)));
        m_skin->pictures->addWidget(thumb);
    }
    m_skin->nbImages->setText(QString::number(m_listeBitMapData.size()));
    limitCheck();
}

// Replaces all the pictures by this one, which is taken as it is, without treat(). The order
// matters: the list is emptied, showThumbnails() then removes the old thumbnails and resets the
// count, and encode() adds the new picture. A null picture leaves the field empty.
void ZunoPictureButton::setPicture(const QImage &picture)
{
    m_listeBitMapData.clear();
    m_bdImage = picture;
    if (picture.isNull())
        m_imgByteArray.clear();
    showThumbnails();
    encode();
    limitCheck();
}

// Both buttons need room in the list and a JPEG encoder; the camera button also needs a camera.
void ZunoPictureButton::limitCheck()
{
    const bool room = m_listeBitMapData.size() < nbMaxImage() && PictureJpeg::available();
    m_skin->grpCamera->setEnabled(room && m_cameraAvailable);
    m_skin->grpBrowseFile->setEnabled(room);
}

// Rebuilds the whole row from the list, encoding each picture again. takeAt() hands over the
// layout item, and deleting that item does not delete its widget, so both are deleted here.
void ZunoPictureButton::showThumbnails()
{
    while (QLayoutItem *item = m_skin->pictures->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const QImage &picture : std::as_const(m_listeBitMapData)) {
        auto *thumb = new QLabel(m_skin->listImages);
        thumb->setFixedSize(THUMBNAIL, THUMBNAIL);
        thumb->setPixmap(QPixmap::fromImage(thumbnail(PictureJpeg::encode(picture))));
        m_skin->pictures->addWidget(thumb);
    }
    // Without JPEG this label carries the explanation set in the constructor, which a count would
    // overwrite.
    if (PictureJpeg::available())
        m_skin->nbImages->setText(QString::number(m_listeBitMapData.size()));
}

// The running colour is set first, so that an outcome signalled during the call is not overwritten
// by it.
void ZunoPictureButton::capture()
{
    setStatus(COLOR_RUNNING);
    try {
        m_source->capture(m_fiche ? m_fiche->formView() : nullptr);
    } catch (const std::exception &error) {
        MessageBox::show(m_fiche ? m_fiche->formView() : nullptr, MessageBox::MB_OK, Ressources::IC_ALERT,
                         QStringLiteral("Error Occured"), QString::fromUtf8(error.what()));
    }
}

// Keeps the last part of the path as the file name, "/a/b/shot.jpg" giving "shot.jpg"; without a
// path the name is the user code followed by "_img.jpg".
void ZunoPictureButton::onCaptured(const QImage &image, const QString &fileAddress)
{
    if (!fileAddress.isEmpty())
        m_filename = fileAddress.section(QLatin1Char('/'), -1);
    else
        m_filename = TrelmoMobiliteContext::instance()->userCode + QStringLiteral("_img.jpg");
    QPointer<ZunoPictureButton> self(this);
    // The picture is added after a delay, and the field may be destroyed in between. As the
    // timer's context it then cancels the call. The lambda holds its own copy of the image, since
    // the reference ends with this method.
    QTimer::singleShot(READ_DELAY_MS, this, [self, image] {
        if (!self)
            return;
        if (image.isNull()) {
            self->setStatus(COLOR_ERROR);
            return;
        }
        self->addSourceImage(image);
        self->setStatus(COLOR_OK);
    });
}

void ZunoPictureButton::browse()
{
    setStatus(COLOR_RUNNING);
    m_source->browse(m_fiche ? m_fiche->formView() : nullptr);
}

// Bytes that Qt cannot decode set the error colour and add no picture.
void ZunoPictureButton::onFileChosen(const QByteArray &bytes)
{
    const QImage decoded = QImage::fromData(bytes);
    if (decoded.isNull()) {
        setStatus(COLOR_ERROR);
        return;
    }
    // Transparent parts come out white.
    QImage opaque(decoded.size(), QImage::Format_RGB32);
    // Without this white ground, treat() would let its own tinted canvas show through the
    // transparent parts.
    opaque.fill(Qt::white);
    {
        QPainter p(&opaque);
        p.drawImage(QPoint(0, 0), decoded);
    }
    addSourceImage(opaque);
    setStatus(COLOR_OK);
}

// The view is created on first use and reused afterwards, so its signal is connected once. The
// menu button and action bar of the form are hidden while it is open; onPopupGone() brings them
// back.
void ZunoPictureButton::openPictureView()
{
    ui::View *form = m_fiche ? m_fiche->formView() : nullptr;
    if (!m_lstImgView) {
        m_lstImgView = new PictureView(form ? static_cast<QWidget *>(form) : window());
        connect(m_lstImgView, &PictureView::pictureEvent, this, [](const PictureEvent &event) {
            if (event.type() == PictureEvent::PICTUREOK)
                ZunoPopupManager::removePopup();
        });
    }
    if (form) {
        QWidget *menu = m_fiche->menuButton();
        // Remembered so that a menu the form had already hidden is not shown on closing.
        m_menuWasVisible = menu && !menu->isHidden();
        if (menu)
            menu->hide();
        form->setActionBarVisible(false);
    }
    // Passes the field's own list, not a copy, so what the view does to it takes effect here at
    // once.
    m_lstImgView->show(form ? static_cast<QWidget *>(form) : window(), &m_listeBitMapData);
}

// Runs once the picture view is closed. The list may have changed meanwhile, so the current
// picture, the thumbnails, the count and the buttons are derived from it again; removing pictures
// can make room for new ones.
void ZunoPictureButton::onPopupGone()
{
    ui::View *form = m_fiche ? m_fiche->formView() : nullptr;
    if (form) {
        if (QWidget *menu = m_fiche->menuButton(); menu && m_menuWasVisible)
            menu->show();
        form->setActionBarVisible(true);
    }
    m_bdImage = m_listeBitMapData.isEmpty() ? QImage() : m_listeBitMapData.last();
    if (m_listeBitMapData.isEmpty())
        m_imgByteArray.clear();
    showThumbnails();
    limitCheck();
}
