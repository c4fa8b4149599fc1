#pragma once

#include "platform/amf/Ptr.h"
#include "plenor/fiche/ZunoPictureField.h"
#include "plenor/fiche/ZunoPictureOptions.h"
#include "views/PictureView.h"

#include <QColor>
#include <QFrame>
#include <QPointer>

class IFicheView;
class PictureSource;
class ZunoPictureButtonSkin;

// A field that attaches photos to a record. Every picture is made 1000
// pixels wide and grey, kept as JPEG, and shown as a 64 x 64 thumbnail; a tap
// on the thumbnails opens the popup where pictures are deleted. The pictures
// go only with the form's validation.
class ZunoPictureButton : public QFrame, public ZunoPictureField
{
    Q_OBJECT
public:
    static inline const QColor COLOR_RUNNING{0xFF9F00};
    static inline const QColor COLOR_OK{0xAAFFAA};
    static inline const QColor COLOR_ERROR{0xFFAAAA};
    static constexpr int WIDTH = 1000;
    static constexpr int THUMBNAIL = 64;
    // Between a photo's arrival and its reading.
    static constexpr int READ_DELAY_MS = 200;

    explicit ZunoPictureButton(IFicheView *form, QWidget *parent = nullptr);
    ~ZunoPictureButton() override;

    // The treatment of every picture: w x h to 1000 x floor(h x 1000 / w),
    // on 0xFFFFDD, each channel then (R + G + B) x 0.33.
    static QImage treat(const QImage &source);
    // A thumbnail: the JPEG read back, scaled to cover 64 x 64, the
    // overflow cut off.
    static QImage thumbnail(const QByteArray &jpeg);
    // The events of field `id` sending `pictures`: Picture_<id>_<i>.jpg each,
    // the last one with `lastJpeg` in place of its own when given; one event
    // without name nor bytes for no picture.
    static QList<amf::Ptr<Client_Composant_Evenement>> eventsOf(const QString &id, const QList<QImage> &pictures,
                                                                       const QByteArray &lastJpeg = {});

    // IZunoComponent
    void setProperties(const amf::Ptr<Serveur_Propriete> &properties) override;
    void release() override;
    void setIsVisible(bool visible) override { setVisible(visible); }
    QWidget *widget() override { return this; }

    // IZunoPictureComponent
    QImage pictureBitMapData() const override { return m_bdImage; }
    void setPictureBitMapData(const QImage &picture) override;
    void restoreOwnPicture() override;
    int nbMaxImage() const override { return m_options.nbMax(); }
    bool hasMaxProperty() const override { return m_options.has(ZunoPictureOptions::NBMAX); }
    QString filename() const override;
    QList<amf::Ptr<Client_Composant_Evenement>> getServerEventCollection() override;

    // The last picture; null when the field holds none.
    QImage bdImage() const { return m_bdImage; }
    // Replaces every picture by this one (none empties the field).
    void setPicture(const QImage &picture);
    // The pictures held, oldest first.
    const QList<QImage> &pictures() const { return m_listeBitMapData; }
    // Takes a decoded picture as the camera or a file gives it.
    void addSourceImage(const QImage &image);

    // The label the field shows, as the form's mandatory message quotes it.
    QString caption() const;
    ZunoPictureButtonSkin *skin() const { return m_skin; }
    PictureSource *source() const { return m_source; }
    PictureView *pictureView() const { return m_lstImgView; }
    QColor statusColor() const;

    // Opens the picture popup over the form.
    void openPictureView();

private:
    void capture();
    void browse();
    void onCaptured(const QImage &image, const QString &fileAddress);
    void onFileChosen(const QByteArray &bytes);
    void encode();
    void limitCheck();
    void showThumbnails();
    void onPopupGone();
    void setStatus(const QColor &color);

    QPointer<PictureView> m_lstImgView;
    IFicheView *m_fiche;
    PictureSource *m_source;
    bool m_cameraAvailable = false;
    QImage m_bdImage;
    QImage m_exportBDimage;
    QList<QImage> m_listeBitMapData;
    ZunoPictureButtonSkin *m_skin;
    bool m_menuWasVisible = false;
};
