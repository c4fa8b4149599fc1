#pragma once

#include "platform/amf/Value.h"

#include <QMetaType>
#include <QLatin1StringView>
#include <QString>
#include <QStringView>

// One row of a list answer: the value cells of the model's columns, then
// nine trailing cells read by their distance from the end (record id, field
// key, allowed processes...; see SuiviItemRenderer). Shares the decoded
// array; every read is bounds-checked, so a short row gives what it has.
class SuiviRow
{
public:
    SuiviRow() = default;
    explicit SuiviRow(amf::ArrayPtr cells)
        : m_cells(std::move(cells))
    {}
    // Null when the value is not an array.
    static SuiviRow fromValue(const amf::Value &value) { return SuiviRow(value.toArray()); }

    bool isNull() const { return !m_cells; }
    qsizetype length() const { return m_cells ? m_cells->dense.size() : 0; }
    // The text of cell i; a null text when absent or not a text (numbers are
    // written out).
    QString cell(qsizetype i) const;
    // The same text read in place where the cell holds one (numbers are
    // written into scratch); false when cell() would give a null text.
    bool readCell(qsizetype i, QStringView *text, QString *scratch) const;
    // What a cell holds, read without copying its text.
    enum class State { Absent, Empty, Text };
    State state(qsizetype i) const;
    // The cell is a text equal to text.
    bool cellIs(qsizetype i, QLatin1StringView text) const;
    // The cell at length - distance.
    QString fromEnd(qsizetype distance) const { return cell(length() - distance); }

    QString recid() const;
    QString cleChamps() const;
    // The allowed process codes, "," separated; null when absent.
    QString trt() const;

    const amf::ArrayPtr &cells() const { return m_cells; }
    amf::Value value() const { return m_cells ? amf::Value(m_cells) : amf::Value::null(); }

    friend bool operator==(const SuiviRow &a, const SuiviRow &b) { return a.m_cells == b.m_cells; }

private:
    amf::ArrayPtr m_cells;
};

Q_DECLARE_METATYPE(SuiviRow)
