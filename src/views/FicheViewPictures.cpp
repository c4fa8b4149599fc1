// The pictures and signatures of the record form at validation.
#include "views/FicheView.h"

#include "plenor/fiche/IZunoComponent.h"
#include "views/FichePictureJoin.h"

QList<std::shared_ptr<Client_Composant_Evenement>> FicheView::pictureEvents() const
{
    if (!m_hasImgToSend)
        return {};
    QList<IZunoComponent *> fields;
    for (const QString &id : m_fieldOrder) {
        if (IZunoComponent *field = m_components.value(id))
            fields << field;
    }
    return FichePictureJoin::collect(fields);
}
