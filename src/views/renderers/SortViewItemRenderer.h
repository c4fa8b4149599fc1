#pragma once

#include <QColor>
#include <QStyledItemDelegate>

// A row of the sort screen: the check box `chk`, the caption `lbl`, and the
// up and down arrows `arrowUp` and `arrowDown` at the right, each sized for
// a finger.
class SortViewItemRenderer : public QStyledItemDelegate
{
    Q_OBJECT
public:
    static constexpr int RowHeight = 64;

    explicit SortViewItemRenderer(QObject *parent = nullptr);

    enum class Part { None, Check, Label, ArrowUp, ArrowDown };
    struct Geometry
    {
        QRect check;
        QRect label;
        QRect arrowUp;
        QRect arrowDown;
    };
    static Geometry geometry(const QRect &rect);
    static Part partAt(const QRect &rect, const QPoint &pos);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

signals:
    // A release on a part of a row; the caption toggles the box too.
    void checkClicked(int row);
    void arrowClicked(int row, int step);

protected:
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

private:
    QColor m_frame{0xCC, 0xCC, 0xCC};
    QColor m_accent{0x97, 0xD7, 0x00};
    QColor m_text{0x33, 0x33, 0x33};
};
