/*
 * Takes a photo in a modal dialog built afresh for each capture() and reports through signals:
 * captured(), failed(), or cancelled() when the dialog goes away unanswered. The camera objects
 * are children of the dialog, so destroying it also lets go of the camera.
 */
#include "plenor/fiche/CameraPictureSource.h"

#include <QCamera>
#include <QDialog>
#include <QImageCapture>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVideoWidget>

#include <memory>
#include <stdexcept>

CameraPictureSource::CameraPictureSource(QObject *parent)
    : PictureSource(parent)
{}

CameraPictureSource::~CameraPictureSource()
{
    // Deleted here, while this object is still whole, because the dialog's destroyed signal runs a
    // handler that uses it.
    delete m_dialog;
}

bool CameraPictureSource::cameraAvailable() const
{
    return !QMediaDevices::videoInputs().isEmpty();
}

void CameraPictureSource::capture(QWidget *over)
{
    const QCameraDevice device = QMediaDevices::defaultVideoInput();
    // Thrown before the previous dialog is touched; callers can ask cameraAvailable() first.
    if (device.isNull())
        throw std::runtime_error("No camera on this device");
    // A previous dialog still waiting for its photo emits cancelled() as it is destroyed here.
    delete m_dialog;
    auto *dialog = new QDialog(over ? over->window() : nullptr);
    m_dialog = dialog;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setModal(true);

    auto *camera = new QCamera(device, dialog);
    auto *imageCapture = new QImageCapture(dialog);
    auto *session = new QMediaCaptureSession(dialog);
    auto *view = new QVideoWidget(dialog);
    session->setCamera(camera);
    session->setImageCapture(imageCapture);
    session->setVideoOutput(view);

    auto *take = new QPushButton(QStringLiteral("Prendre la photo"), dialog);
    take->setMinimumHeight(60);
    auto *column = new QVBoxLayout(dialog);
    column->addWidget(view, 1);
    column->addWidget(take);
    if (over)
        dialog->resize(over->window()->size());

    // Closed without a photo nor an error: the user gave up.
    auto answered = std::make_shared<bool>(false);
    // WA_DeleteOnClose turns closing into destruction, so this one signal covers both a closed and
    // a deleted dialog. The flag is shared because the handlers outlive this call.
    connect(dialog, &QObject::destroyed, this, [this, answered] {
        if (!*answered)
            emit cancelled();
    });
    connect(take, &QPushButton::clicked, imageCapture, [imageCapture] { imageCapture->capture(); });
    // The flag is set before the dialog closes, or its destruction would report a cancellation on
    // top of the photo.
    connect(imageCapture, &QImageCapture::imageCaptured, dialog, [this, dialog, answered](int, const QImage &image) {
        *answered = true;
        emit captured(image, QString());
        dialog->close();
    });
    connect(imageCapture, &QImageCapture::errorOccurred, dialog,
            [this, dialog, answered](int, QImageCapture::Error, const QString &message) {
                *answered = true;
                emit failed(message);
                dialog->close();
            });
    connect(camera, &QCamera::errorOccurred, dialog, [this, dialog, answered](QCamera::Error, const QString &message) {
        *answered = true;
        emit failed(message);
        dialog->close();
    });
    // Started once the handlers are connected, so that an error raised on starting reaches
    // failed().
    camera->start();
    dialog->show();
}
