#include "plenor/fiche/PictureSource.h"

#include "platform/modules/OnDemand.h"
#include "plenor/fiche/CameraModule.h"

#include <QFile>
#include <QFileDialog>

#include <stdexcept>

namespace {
PictureSource::Factory &factory()
{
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
    void browse(QWidget *over) override
    {
        const QString path = QFileDialog::getOpenFileName(over, QString(), QString(), QStringLiteral("Images (*.jpg)"));
        QFile file(path);
        if (!path.isEmpty() && file.open(QIODevice::ReadOnly))
            emit fileChosen(file.readAll());
    }
};
} // namespace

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
