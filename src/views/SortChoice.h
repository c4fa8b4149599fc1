#pragma once

#include "views/SortColumnEntry.h"

#include <QList>
#include <QString>

#include <functional>

class Serveur_Suivi_Content;
class Serveur_Suivi_Modele;

// The rules of a list's sort choice: which columns can sort, how the sort
// screen orders its entries, where the context keeps a choice, and how a
// stored choice orders the rows of a list.
class SortChoice
{
public:
    // The structure items whose nom begins with "COL", visible and with a
    // caption, in structure order, unchecked.
    static QList<SortColumnEntry> offeredColumns(const Serveur_Suivi_Modele *modele);

    // Checked first, then ascending order, then nom compared as text (so
    // COL10 comes before COL2). Stable.
    static void screenOrder(QList<SortColumnEntry> &entries);

    // The key of a list's choice in the context: program, "_", model id.
    static QString key(const Serveur_Suivi_Content &suivi);

    // The entries of a stored choice; what cannot be read is skipped.
    static QList<SortColumnEntry> fromStored(const amf::Value &stored);
    static amf::Value toStored(const QList<SortColumnEntry> &entries);

    // The cells that sort the rows, by priority: for each checked entry in
    // ascending order whose nom names an offered column of the model, that
    // column's position in the structure. Empty: the rows keep their order.
    static QList<int> sortCells(const QList<SortColumnEntry> &stored, const Serveur_Suivi_Modele *modele);

    // Orders row indexes 0..count-1 by the given cells, compared as text,
    // ties keeping the answer's order.
    using CellText = std::function<QString(int row, int cell)>;
    static QList<int> orderRows(int count, const QList<int> &cells, const CellText &text);

    SortChoice() = delete;
};
