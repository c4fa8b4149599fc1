#pragma once

#include "platform/amf/Ptr.h"
#include "SuiviColumnFormat.h"

#include <QRectF>
#include <QString>

#include <memory>

class Serveur_Suivi_Structure;

// One cell of a list row, for one shown column: plain data that the row
// renderer fills and places and that the list's delegate paints. No widget:
// one set of cells serves every row in turn.
class SuiviCell
{
public:
    enum class Kind { Text, Picture };

    virtual ~SuiviCell();

    Kind kind() const { return m_kind; }

    // Keeps the column and parses its format.
    virtual void setColumn(const amf::Ptr<const Serveur_Suivi_Structure> &column);
    const amf::Ptr<const Serveur_Suivi_Structure> &column() const { return m_column; }
    const SuiviColumnFormat &parsedFormat() const { return m_format; }

    double structureX() const { return m_format.x; }
    double structureY() const { return m_format.y; }
    int structureWidth() const;
    QString structureNom() const;
    QString columnType() const;

    bool visible = true;
    // Within the row, in pixels.
    QRectF geometry;

protected:
    explicit SuiviCell(Kind kind)
        : m_kind(kind)
    {}

private:
    Kind m_kind;
    amf::Ptr<const Serveur_Suivi_Structure> m_column;
    SuiviColumnFormat m_format;
};
