#pragma once

#include "ComboBoxEntry.h"
#include "SelectorPopup.h"

#include <QList>

#include <optional>

class SpinnerList;

// The combo box's selector: a wheel of the entries' labels.
class ZunoComboBoxSelector : public SelectorPopup
{
    Q_OBJECT
public:
    explicit ZunoComboBoxSelector(QWidget *parent = nullptr);

    // The wheel starts on the entry of `heldKey`, or on the first entry.
    void show(QWidget *parent, const QString &title, const QList<ComboBoxEntry> &list,
              const std::optional<QString> &heldKey = std::nullopt);

    SpinnerList *spList() const { return m_spList; }

signals:
    // The entry under the wheel; nothing when the list is empty.
    void itemClick(const ComboBoxEntry &item);

protected:
    void confirm() override;

private:
    SpinnerList *m_spList;
    QList<ComboBoxEntry> m_list;
};
