#pragma once

#include <QColor>
#include <QStyledItemDelegate>

// A candidate row of the picker: its check box in the first fifth of the
// width, its shown cells joined by "," in the rest, centred vertically. A
// tap anywhere on the row turns the box over.
class SelectionMultipleItemRenderer : public QStyledItemDelegate
{
    Q_OBJECT
public:
    // 25 mm at 72 dpi, plus 15.
    static constexpr int RowHeight = 86;

    explicit SelectionMultipleItemRenderer(QObject *parent = nullptr);

    struct Geometry
    {
        QRect check;
        QRect text;
    };
    static Geometry geometry(const QRect &rect);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

signals:
    void rowClicked(int row);

protected:
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

private:
    QColor m_frame{0xCC, 0xCC, 0xCC};
    QColor m_accent{0x97, 0xD7, 0x00};
    QColor m_text{0x33, 0x33, 0x33};
};
