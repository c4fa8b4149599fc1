#pragma once

#include <QStyledItemDelegate>

// One row of the picture popup: the picture across the row's width in a
// 4 : 3 box, and a delete control at its top right. A tap on the control
// removes the row's picture; a tap elsewhere does nothing.
class ListPictureRenderer : public QStyledItemDelegate
{
    Q_OBJECT
public:
    static constexpr int DeleteSize = 48;

    explicit ListPictureRenderer(QObject *parent = nullptr);

    // The width rows take (the list's viewport); the height is 0.75 of it.
    void setRowWidth(int width) { m_width = width; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

    static QRect deleteRect(const QRect &row);

signals:
    // The delete control of the row at `index` was tapped.
    void itemClick(const QModelIndex &index);

private:
    int m_width = 0;
};
