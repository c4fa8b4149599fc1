/*
 * Holds rows of text cells and a set of checked keys, and turns the checks into one
 * comma-separated value. setFirstAnswer() fills the rows, the shown fields and the initial checks;
 * setSearchAnswer() then swaps the rows while carrying the checked ones over. Ticks from a view
 * arrive through setData() and end in toggle(). A key is meant to stay in m_checked only while a
 * row carries it, because checkedValue() collects the keys by walking the rows.
 */
#include "SelectionMultipleModel.h"

SelectionMultipleModel::SelectionMultipleModel(QObject *parent)
    : QAbstractListModel(parent)
{}

int SelectionMultipleModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant SelectionMultipleModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const QStringList &cells = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole: {
        QStringList shown;
        shown.reserve(m_fields.size());
        // value() gives an empty text for a cell the row lacks, so a short row keeps its commas:
        // fields 2 and 4 on a row of three cells show the key followed by ",".
        for (int f : m_fields)
            shown.append(cells.value(f));
        return shown.join(QLatin1Char(','));
    }
    case Qt::CheckStateRole:
        return isChecked(index.row()) ? Qt::Checked : Qt::Unchecked;
    case KeyRole:
        return keyAt(index.row());
    default:
        return {};
    }
}

bool SelectionMultipleModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::CheckStateRole
        || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return false;
    // toggle() can only flip, so it is called just when the wanted state differs from the present
    // one. Asking for the state already held still counts as success.
    if ((value.value<Qt::CheckState>() == Qt::Checked) != isChecked(index.row()))
        toggle(index.row());
    return true;
}

Qt::ItemFlags SelectionMultipleModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemNeverHasChildren;
}

QList<int> SelectionMultipleModel::shownCells(const QString &colonnes)
{
    QList<int> out;
    const QStringList names = colonnes.split(QLatin1Char(','));
    // k counts the skipped names too, so that each name stays tied to its cell: "a, ,b" gives
    // cells 2 and 4.
    for (int k = 0; k < names.size(); ++k) {
        if (!names.at(k).isEmpty() && names.at(k) != QLatin1String(" "))
            out.append(KEY_INDEX + k);
    }
    return out;
}

QStringList SelectionMultipleModel::cellsOf(const amf::Value &row)
{
    QStringList cells;
    if (const amf::ArrayPtr a = row.toArray()) {
        cells.reserve(a->dense.size());
        // Doubles are written with 15 significant digits because these texts also serve as keys:
        // the default of 6 would turn 1234567 into "1.23457e+06", which matches no key in a stored
        // value. A row that is not an array becomes a row without cells.
        for (const amf::Value &v : a->dense)
            cells.append(v.isInteger() ? QString::number(v.toInt())
                         : v.isDouble()  ? QString::number(v.toDouble(), 'g', 15)
                                         : v.toString());
    }
    return cells;
}

void SelectionMultipleModel::setFirstAnswer(const amf::ArrayPtr &donnees, const QList<int> &fields,
                                            const QString &valeur, const QString &valeurSans)
{
    beginResetModel();
    m_rows.clear();
    m_checked.clear();
    m_fields = fields;
    if (donnees) {
        m_rows.reserve(donnees->dense.size());
        for (const amf::Value &row : donnees->dense)
            m_rows.append(cellsOf(row));
    }
    // Keys that no row carries are left out of the checks, so a stored value "7,9" with rows for 7
    // only checks 7.
    QSet<QString> keys;
    for (const QStringList &cells : std::as_const(m_rows))
        keys.insert(cells.value(KEY_INDEX));
    for (const QString &list : {valeur, valeurSans}) {
        for (const QString &v : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            if (keys.contains(v))
                m_checked.insert(v);
        }
    }
    endResetModel();
}

void SelectionMultipleModel::setSearchAnswer(const amf::ArrayPtr &donnees)
{
    QList<QStringList> rows;
    if (donnees) {
        rows.reserve(donnees->dense.size());
        for (const amf::Value &row : donnees->dense)
            rows.append(cellsOf(row));
    }
    // Collected from the old rows before they are replaced, one row per checked key. With A, B and
    // C listed and A and C checked, prepending gives C, A and then the new rows.
    QList<QStringList> kept;
    QSet<QString> keptKeys;
    for (const QStringList &cells : std::as_const(m_rows)) {
        const QString key = cells.value(KEY_INDEX);
        if (m_checked.contains(key) && !keptKeys.contains(key)) {
            keptKeys.insert(key);
            kept.prepend(cells);
        }
    }
    beginResetModel();
    // A kept key may come back among the new rows. It then stands twice, and both rows show as
    // checked since the check belongs to the key.
    m_rows = kept + rows;
    m_checked = keptKeys;
    endResetModel();
}

QString SelectionMultipleModel::keyAt(int row) const
{
    return m_rows.value(row).value(KEY_INDEX);
}

bool SelectionMultipleModel::isChecked(int row) const
{
    // The range test matters because keyAt() gives an empty text for a row that does not exist,
    // the same as for a row without a key cell.
    return row >= 0 && row < m_rows.size() && m_checked.contains(keyAt(row));
}

void SelectionMultipleModel::toggle(int row)
{
    if (row < 0 || row >= m_rows.size())
        return;
    const QString key = keyAt(row);
    // remove() tells whether the key was there: if it was, it is now unchecked, otherwise it gets
    // checked.
    if (!m_checked.remove(key))
        m_checked.insert(key);
    // Every row of the key shows the new state.
    for (int r = 0; r < m_rows.size(); ++r) {
        if (m_rows.at(r).value(KEY_INDEX) == key) {
            const QModelIndex i = index(r);
            emit dataChanged(i, i, {Qt::CheckStateRole});
        }
    }
}

QString SelectionMultipleModel::checkedValue() const
{
    QStringList keys;
    QSet<QString> seen;
    for (const QStringList &cells : m_rows) {
        const QString key = cells.value(KEY_INDEX);
        // A key carried by several rows is written once, at the place of its first row.
        if (m_checked.contains(key) && !seen.contains(key)) {
            seen.insert(key);
            keys.append(key);
        }
    }
    return keys.join(QLatin1Char(','));
}
