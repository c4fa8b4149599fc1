#include "ZunoSuiviImage.h"

ZunoSuiviImage::ZunoSuiviImage()
    : SuiviCell(Kind::Picture)
{
    geometry = QRectF(0, 0, SIZE, SIZE);
}
