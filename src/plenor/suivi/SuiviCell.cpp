/*
 * Ties a cell to its column: setColumn() keeps the pointer and parses the format once, and the
 * accessors answer 0 or a null text while no column is set.
 */
#include "platform/amf/Ptr.h"
#include "SuiviCell.h"

#include "frontal/remotevalues/Serveur_Suivi_Structure.h"

SuiviCell::~SuiviCell() = default;

void SuiviCell::setColumn(const amf::Ptr<const Serveur_Suivi_Structure> &column)
{
    m_column = column;
    m_format = SuiviColumnFormat::parse(column ? column->format : QString());
}

int SuiviCell::structureWidth() const
{
    return m_column ? m_column->width : 0;
}

QString SuiviCell::structureNom() const
{
    return m_column ? m_column->nom : QString();
}

QString SuiviCell::columnType() const
{
    return m_column ? m_column->type : QString();
}
