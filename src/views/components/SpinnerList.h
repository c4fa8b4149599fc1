#pragma once

#include <QListView>
#include <QStringList>

class QStringListModel;
class SpinnerItemRenderer;

// A touch wheel of choices: tall rows that a finger scrolls and taps, the
// chosen row marked and kept in the middle.
class SpinnerList : public QListView
{
    Q_OBJECT
public:
    static constexpr int RowHeight = 52;
    static constexpr int VisibleRows = 5;

    explicit SpinnerList(QWidget *parent = nullptr);
    ~SpinnerList() override;

    void setItems(const QStringList &items);
    QStringList items() const;
    int count() const;

    // -1 when the wheel is empty.
    int selectedIndex() const;
    // Clamped to the rows; nothing on an empty wheel.
    void setSelectedIndex(int index);
    QString selectedText() const;

    QSize sizeHint() const override;

signals:
    void selectedIndexChanged(int index);

private:
    void centreOn(const QModelIndex &index);

    QStringListModel *m_model;
    SpinnerItemRenderer *m_renderer;
};
