#pragma once

#include "platform/amf/Ptr.h"
#include <QHash>
#include <QString>

#include <functional>
#include <memory>

class Serveur_Suivi_Content;

// Flags of a block of columns: a picture of the block stacks at that side,
// so its text cells keep a picture's width free there.
struct SuiviBlock
{
    bool hasLeft = false;
    bool hasRight = false;
};

// What the list screen works out from its answers and the row renderer
// reads: the answer shown, the column colours and the column blocks.
class SuiviTables
{
public:
    amf::Ptr<Serveur_Suivi_Content> content;
    // Column name -> background colour of its non-empty cells.
    QHash<QString, quint32> colorDictionary;
    // Column name (not a title) -> name of its block ("gen" before the first
    // title); block name -> its flags.
    QHash<QString, QString> blockOf;
    QHash<QString, SuiviBlock> blocks;
    // Fills a caption's dynamic label; unchanged when not set.
    std::function<QString(const QString &)> caption;
    // Grows at each change of the colours or the blocks.
    int revision = 0;

    QString captionOf(const QString &libelle) const { return caption ? caption(libelle) : libelle; }

    // Adds the colours of the answer's dynamic columns ("label|number" per
    // column); an answer without them adds nothing.
    void addColumnColours(const Serveur_Suivi_Content &answer);
    // The blocks of the answer's model, made anew; nothing without a model.
    void buildBlocks(const Serveur_Suivi_Content &answer);

    static inline const QString GENERAL_BLOCK = QStringLiteral("gen");
};
