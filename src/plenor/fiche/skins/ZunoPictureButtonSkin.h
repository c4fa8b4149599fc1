#pragma once

#include <QColor>
#include <QFrame>

class QHBoxLayout;
class QLabel;
class QToolButton;

// The look of a picture field: its label, the camera and browse controls,
// and the thumbnails with their count, which open the picture popup. The
// status colour shows as a band at the left.
class ZunoPictureButtonSkin : public QFrame
{
    Q_OBJECT
public:
    explicit ZunoPictureButtonSkin(QWidget *parent = nullptr);

    QLabel *libellePicture;
    QToolButton *grpCamera;
    QToolButton *grpBrowseFile;
    QLabel *libelleBrowse;
    QFrame *listImages;
    QHBoxLayout *pictures;
    QLabel *nbImages;

    // "normal", "downCamera" or "downSearch".
    QString currentState() const { return m_state; }
    void setCurrentState(const QString &state);
    QColor statusColor() const { return m_status; }
    void setStatusColor(const QColor &color);
    // The camera icon in grey at 60 % opacity, for a device without camera.
    void greyCamera();

signals:
    void listImagesClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void applyColours();

    QString m_state = QStringLiteral("normal");
    QColor m_status;
    QColor m_up{0xFAFAFA}, m_down{0xFAFAFA}, m_darkDown{0xFAFAFA};
};
