#include "plenor/fiche/CameraPictureSource.h"

#include <QCamera>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileDialog>
#include <QImageCapture>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <QVideoWidget>

#include <memory>
#include <stdexcept>

CameraPictureSource::CameraPictureSource(QObject *parent)
    : PictureSource(parent)
{}

CameraPictureSource::~CameraPictureSource()
{
    delete m_dialog;
    delete m_chooser;
}

bool CameraPictureSource::cameraAvailable() const
{
    return !QMediaDevices::videoInputs().isEmpty();
}

void CameraPictureSource::capture(QWidget *over)
{
    const QCameraDevice device = QMediaDevices::defaultVideoInput();
    if (device.isNull())
        throw std::runtime_error("No camera on this device");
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
    connect(dialog, &QObject::destroyed, this, [this, answered] {
        if (!*answered)
            emit cancelled();
    });
    connect(take, &QPushButton::clicked, imageCapture, [imageCapture] { imageCapture->capture(); });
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
    camera->start();
    dialog->show();
}

QString CameraPictureSource::startFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!pictures.isEmpty() && QFileInfo(pictures).isDir())
        return pictures;
    return QDir::homePath();
}

void CameraPictureSource::browse(QWidget *over)
{
    delete m_chooser;
    QWidget *window = over ? over->window() : nullptr;
    auto *chooser = new QFileDialog(window, QString(), startFolder(), QStringLiteral("Images (*.jpg)"));
    m_chooser = chooser;
    chooser->setAttribute(Qt::WA_DeleteOnClose);
    chooser->setFileMode(QFileDialog::ExistingFile);
    chooser->setAcceptMode(QFileDialog::AcceptOpen);
#if !defined(Q_OS_ANDROID) && !defined(Q_OS_IOS)
    // A desktop's own chooser is sized for a desktop; Qt's fits the phone
    // window once its side bar of places is put away.
    chooser->setOption(QFileDialog::DontUseNativeDialog);
    chooser->setViewMode(QFileDialog::List);
    if (auto *places = chooser->findChild<QWidget *>(QStringLiteral("sidebar")))
        places->hide();
    if (window) {
        chooser->setMinimumSize(0, 0);
        chooser->setGeometry(QRect(window->mapToGlobal(QPoint(0, 0)), window->size()));
    }
#endif
    connect(chooser, &QFileDialog::fileSelected, this, [this](const QString &path) {
        QFile file(path);
        if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
            return;
        emit fileChosen(file.readAll());
    });
    chooser->open();
}
