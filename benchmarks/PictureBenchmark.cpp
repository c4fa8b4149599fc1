// Pictures of the record forms: a photo to its grey 1000-wide JPEG and its
// thumbnail, and a validation that sends five photos.
#include "frontal/RemoteObjectFactory.h"
#include "frontal/remotevalues/Serveur_Propriete.h"
#include "plenor/fiche/PictureJpeg.h"
#include "plenor/fiche/ZunoPictureButton.h"
#include "views/FichePictureJoin.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// A photo with detail everywhere, as a camera gives one.
QImage photo()
{
    QImage image(4000, 3000, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = qRgb((x * 13 + y) & 0xFF, (y * 7 + x / 3) & 0xFF, ((x ^ y) * 5) & 0xFF);
    }
    return image;
}

void BM_PhotoToGreyJpegAndThumbnail(benchmark::State &state)
{
    const QImage source = photo();
    for (auto _ : state) {
        const QImage grey = ZunoPictureButton::treat(source);
        const QByteArray jpeg = PictureJpeg::encode(grey);
        const QImage thumb = ZunoPictureButton::thumbnail(jpeg);
        benchmark::DoNotOptimize(thumb.constBits());
    }
}
BENCHMARK(BM_PhotoToGreyJpegAndThumbnail)->Unit(benchmark::kMillisecond);

// Five picture fields of one photo each, stacked (no options) or each
// sending its own (options).
void BM_ValidationWithFivePictures(benchmark::State &state)
{
    const bool joined = state.range(0) != 0;
    const QImage source = photo();
    std::vector<std::unique_ptr<ZunoPictureButton>> owned;
    QList<IZunoComponent *> fields;
    for (int i = 0; i < 5; ++i) {
        auto field = std::make_unique<ZunoPictureButton>(nullptr);
        field->setComposantId(QString::number(i + 1));
        auto p = RemoteObjectFactory::serveur_propriete();
        p->visible = true;
        p->proprietesEtendues = QStringLiteral("capture");
        if (joined)
            p->shortcuts = QStringLiteral("nbmax:1");
        field->setProperties(p);
        field->addSourceImage(source);
        fields << field.get();
        owned.push_back(std::move(field));
    }
    for (auto _ : state) {
        const auto events = FichePictureJoin::collect(fields);
        benchmark::DoNotOptimize(events.size());
    }
}
BENCHMARK(BM_ValidationWithFivePictures)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
