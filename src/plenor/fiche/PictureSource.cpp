#include "plenor/fiche/PictureSource.h"

#include "plenor/fiche/CameraPictureSource.h"

namespace {
PictureSource::Factory &factory()
{
    static PictureSource::Factory value;
    return value;
}
} // namespace

PictureSource *PictureSource::create(QObject *parent)
{
    if (factory())
        return factory()(parent);
    return new CameraPictureSource(parent);
}

PictureSource::Factory PictureSource::setFactory(Factory replacement)
{
    Factory before = std::move(factory());
    factory() = std::move(replacement);
    return before;
}
