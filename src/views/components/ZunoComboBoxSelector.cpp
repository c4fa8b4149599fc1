/*
 * Fills a wheel with the labels of a list of entries and, on confirmation, emits the entry whose
 * row is selected. The entries are kept in row order, so that a wheel index leads straight back to
 * its entry.
 */
#include "ZunoComboBoxSelector.h"

#include "SpinnerList.h"

#include <QVBoxLayout>

ZunoComboBoxSelector::ZunoComboBoxSelector(QWidget *parent)
    : SelectorPopup(Width::Fixed, Blank::None, parent), m_spList(new SpinnerList(this))
{
    setObjectName(QStringLiteral("zunoComboBoxSelector"));
    m_spList->setObjectName(QStringLiteral("spList"));
    content()->addWidget(m_spList, 1);
}

void ZunoComboBoxSelector::show(QWidget *parent, const QString &title, const QList<ComboBoxEntry> &list,
                                const std::optional<QString> &heldKey)
{
    place(parent, title);
    m_list = list;
    QStringList labels;
    labels.reserve(list.size());
    int at = 0;
    for (qsizetype i = 0; i < list.size(); ++i) {
        labels << list.at(i).label;
        // The loop runs on after a match, so of several entries with the held key the last one is
        // selected.
        if (heldKey && list.at(i).donnee == *heldKey)
            at = int(i);
    }
    m_spList->setItems(labels);
    m_spList->setSelectedIndex(at);
}

void ZunoComboBoxSelector::confirm()
{
    // The entry is copied out before leave(), so the emit needs neither the wheel nor the list any
    // more.
    const int at = m_spList->selectedIndex();
    const bool chosen = at >= 0 && at < m_list.size();
    const ComboBoxEntry item = chosen ? m_list.at(at) : ComboBoxEntry{};
    if (!leave() || !chosen)
        return;
    emit itemClick(item);
}
