/*
 * Chooses which picture source a field gets and provides the default JPEG file chooser. create()
 * tries the replaceable factory, then the camera module, then a source that only knows files.
 * browse() hands over the raw bytes of the chosen file through fileChosen(), without decoding
 * them.
 */
#include "plenor/fiche/PictureSource.h"

#include "platform/modules/OnDemand.h"
#include "plenor/fiche/CameraModule.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

#include <stdexcept>

namespace {
PictureSource::Factory &factory()
{
    // Local to the function, so it exists before its first use whatever the order of static
    // initialisation; empty until setFactory() fills it.
    static PictureSource::Factory value;
    return value;
}

// Where the camera's library cannot be loaded: files only, as on a device
// without a camera.
class FileOnlySource final : public PictureSource
{
public:
    using PictureSource::PictureSource;

    bool cameraAvailable() const override { return false; }
    void capture(QWidget *) override { throw std::runtime_error("Appareil photo indisponible."); }
};
} // namespace

PictureSource::~PictureSource()
{
    // The chooser is a child of the window, if of anything, and not of this object, so it has to
    // be deleted here. The QPointer is null once the chooser has deleted itself on closing, and
    // deleting null does nothing.
    delete m_chooser;
}

PictureSource *PictureSource::create(QObject *parent)
{
    if (factory())
        return factory()(parent);
    if (CameraModule *camera = modules::OnDemand::get<CameraModule>())
        return camera->createSource(parent);
    return new FileOnlySource(parent);
}

PictureSource::Factory PictureSource::setFactory(Factory replacement)
{
    Factory before = std::move(factory());
    factory() = std::move(replacement);
    return before;
}

QString PictureSource::startFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!pictures.isEmpty() && QFileInfo(pictures).isDir())
        return pictures;
    return QDir::homePath();
}

void PictureSource::browse(QWidget *over)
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
    // A file that cannot be opened gives no signal at all, just like giving up.
    connect(chooser, &QFileDialog::fileSelected, this, [this](const QString &path) {
        QFile file(path);
        if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
            return;
        emit fileChosen(file.readAll());
    });
    // open() returns at once; the answer arrives later through the connection above.
    chooser->open();
}
