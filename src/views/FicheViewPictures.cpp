// The pictures and signatures of the record form at validation.
#include "platform/amf/Ptr.h"
#include "views/FicheView.h"

#include "plenor/fiche/IZunoComponent.h"
#include "views/FichePictureJoin.h"

QList<amf::Ptr<Client_Composant_Evenement>> FicheView::pictureEvents() const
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
