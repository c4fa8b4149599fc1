/*
 * Reads single cells of a shared decoded array as text, as a view or as a state. The readers check
 * the index first, so a null row or a short one answers "absent". The named cells go through
 * fromEnd(): in a row of 12, distance 4 reads cell 8, while distance 13 asks for cell -1 and gives
 * a null text.
 */
#include "SuiviRow.h"

#include "views/renderers/SuiviItemRenderer.h"

namespace {

// A number cell written out; a null text for anything else.
QString numberText(const amf::Value &v)
{
    if (v.isInteger())
        return QString::number(v.toInt());
    // 15 significant digits keep 1234567.5 as it is; the default of 6 would give "1.23457e+06".
    if (v.isDouble())
        return QString::number(v.toDouble(), 'g', 15);
    return QString();
}

} // namespace

QString SuiviRow::cell(qsizetype i) const
{
    if (!m_cells || i < 0 || i >= m_cells->dense.size())
        return QString();
    const amf::Value &v = m_cells->dense.at(i);
    return v.isString() ? v.toString() : numberText(v);
}

bool SuiviRow::readCell(qsizetype i, QStringView *text, QString *scratch) const
{
    if (!m_cells || i < 0 || i >= m_cells->dense.size())
        return false;
    const amf::Value &v = m_cells->dense.at(i);
    if (v.isString()) {
        *text = v.stringView();
        return true;
    }
    *scratch = numberText(v);
    *text = *scratch;
    // A null scratch, unlike an empty text, means the cell held neither a string nor a number.
    return !scratch->isNull();
}

SuiviRow::State SuiviRow::state(qsizetype i) const
{
    if (!m_cells || i < 0 || i >= m_cells->dense.size())
        return State::Absent;
    const amf::Value &v = m_cells->dense.at(i);
    if (v.isText())
        return v.stringView().isEmpty() ? State::Empty : State::Text;
    // Numbers count as text here because cell() writes them out.
    return v.isNumber() ? State::Text : State::Absent;
}

bool SuiviRow::cellIs(qsizetype i, QLatin1StringView text) const
{
    if (!m_cells || i < 0 || i >= m_cells->dense.size())
        return false;
    const amf::Value &held = m_cells->dense.at(i);
    // Numbers are not written out for this comparison, so a cell holding the number 1 does not
    // equal "1".
    return held.isText() && held.stringView() == text;
}

QString SuiviRow::recid() const
{
    return fromEnd(SuiviItemRenderer::INDEX_RECID);
}

QString SuiviRow::cleChamps() const
{
    return fromEnd(SuiviItemRenderer::INDEX_CLECHAMPS);
}

QString SuiviRow::trt() const
{
    return fromEnd(SuiviItemRenderer::INDEX_TRT);
}
