/*
 * A picture cell of fixed size that reads its side from the column's format once, when the column
 * is set.
 */
#include "platform/amf/Ptr.h"
#include "ZunoSuiviImage.h"

ZunoSuiviImage::ZunoSuiviImage()
    : SuiviCell(Kind::Picture)
{
    geometry = QRectF(0, 0, SIZE, SIZE);
}

void ZunoSuiviImage::setColumn(const amf::Ptr<const Serveur_Suivi_Structure> &column)
{
    SuiviCell::setColumn(column);
    m_left = structurePosition() == LEFT;
    m_right = structurePosition() == RIGHT;
}
