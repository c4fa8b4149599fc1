#pragma once

#include "platform/amf/Ptr.h"
#include "frontal/BufferBase.h"

#include <QString>
#include <memory>

class Serveur_Fiche_Content;

// Keeps on the device the last structure sent for each form (program and
// model) and the last process set of each form program, so that an answer
// that leaves either out is still shown whole. Stores:
//   identity + "struct_" + program + "_" + model: structure, crcStructure,
//       width, height, titre, volatil
//   identity + "trimm_" + program: trimm, crcTrimm
// Records hold deep copies; what they give a content is a deep copy too.
class FicheBuffer : public BufferBase
{
public:
    static FicheBuffer *instance();

    // The request always goes with empty checksums: the server then always
    // sends what it holds.
    QString getStructureCrc(const QString &program, const QString &model) const;
    QString getTrimmCrc(const QString &program) const;

    // Fills what the content lacks from the records, and stores what it
    // brings; a volatile structure is neither read nor written. A record that
    // cannot be read back counts as absent.
    void saveAndLoadBuffer(const QString &program, const QString &model,
                           const amf::Ptr<Serveur_Fiche_Content> &content);

    QString structureStoreName(const QString &program, const QString &model) const;
    QString trimmStoreName(const QString &program) const;

private:
    FicheBuffer() = default;
};
