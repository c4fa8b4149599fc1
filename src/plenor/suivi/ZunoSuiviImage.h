#pragma once

#include "platform/amf/Ptr.h"
#include "SuiviCell.h"

#include "platform/ui/Picture.h"

#include <QString>

// The picture cell of a list row: a map, a phone or a picture named by the
// row's value, 64 x 64, stacked at the left or right of its block when its
// format says so.
class ZunoSuiviImage : public SuiviCell
{
public:
    static inline const QString POSITION = QStringLiteral("position");
    static inline const QString LEFT = QStringLiteral("left");
    static inline const QString RIGHT = QStringLiteral("right");
    static constexpr int SIZE = 64;

    ZunoSuiviImage();

    void setColumn(const amf::Ptr<const Serveur_Suivi_Structure> &column) override;

    QString structurePosition() const { return parsedFormat().value(POSITION); }
    bool positionIsLeft() const { return m_left; }
    bool positionIsRight() const { return m_right; }

    ui::Picture picture;
    bool smooth = false;

private:
    bool m_left = false;
    bool m_right = false;
};
