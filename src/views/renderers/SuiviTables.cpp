/*
 * Turns an answer's column model into tables keyed by column name: a background colour, the block
 * a column belongs to, and for each block the sides where its pictures stack. Both methods walk
 * the model's structure list, skip entries that are not column records, and raise revision so that
 * a reader can tell its derived data is out of date. Colours are added to those already held,
 * while the blocks are cleared and made anew.
 */
#include "SuiviTables.h"

#include "SuiviItemRenderer.h"
#include "frontal/RemoteObjectFactory.h"
#include "frontal/remotevalues/Pair.h"
#include "frontal/remotevalues/Serveur_Suivi_Content.h"
#include "frontal/remotevalues/Serveur_Suivi_Modele.h"
#include "frontal/remotevalues/Serveur_Suivi_Structure.h"

#include <QRegularExpression>

void SuiviTables::addColumnColours(const Serveur_Suivi_Content &answer)
{
    const auto model = answer.Modele();
    if (!answer.colonnesDyna || !model || !model->structure)
        return;
    ++revision;
    for (const amf::Value &pv : answer.colonnesDyna->dense) {
        const auto pair = RemoteObjectFactory::pair(pv);
        if (!pair)
            continue;
        for (const amf::Value &sv : model->structure->dense) {
            const auto column = RemoteObjectFactory::serveur_suivi_structure(sv);
            if (!column || column->nom != pair->cle)
                continue;
            const QStringList parts = pair->valeur.split(QLatin1Char('|'));
            if (parts.size() < 2)
                continue;
            // "Poids|0x10" splits into "Poids" and "0x10" and stores 16. A second part that is not
            // a number leaves a colour stored earlier as it was.
            if (const auto colour = SuiviItemRenderer::readNumber(parts.at(1)))
                colorDictionary.insert(column->nom, *colour);
        }
    }
}

void SuiviTables::buildBlocks(const Serveur_Suivi_Content &answer)
{
    const auto model = answer.Modele();
    if (!model)
        return;
    // Cleared before the structure is looked at, so a model without one leaves both tables empty.
    blockOf.clear();
    blocks.clear();
    ++revision;
    static const QRegularExpression left(QStringLiteral("position.left"));
    static const QRegularExpression right(QStringLiteral("position.right"));
    QString current = GENERAL_BLOCK;
    if (!model->structure)
        return;
    for (const amf::Value &sv : model->structure->dense) {
        const auto column = RemoteObjectFactory::serveur_suivi_structure(sv);
        if (!column)
            continue;
        // A title opens a block under its own name and gets no entry in blockOf. Columns A, T (a
        // title), B give A -> "gen" and B -> "T".
        if (column->type.toLower() == QLatin1String("titre") || column->format.contains(QLatin1String(":titre")))
            current = column->nom;
        else
            blockOf.insert(column->nom, current);
        // The lookup creates the block, so one without pictures is still listed, with both flags
        // false.
        SuiviBlock &block = blocks[current];
        if (column->type == SuiviItemRenderer::TYPE_GPS || column->type == SuiviItemRenderer::TYPE_TEL
            || column->type == SuiviItemRenderer::TYPE_IMAGE) {
            if (left.match(column->format).hasMatch())
                block.hasLeft = true;
            if (right.match(column->format).hasMatch())
                block.hasRight = true;
        }
    }
}
