#pragma once

#include <QColor>
#include <QStyledItemDelegate>

// A row of the server menu: the title indented by the entry's depth; a kind
// row carries a picture on its own background inside a frame, a heading row
// is a bold title alone.
class MenuItemRenderer : public QStyledItemDelegate
{
    Q_OBJECT
public:
    static constexpr int EmptyHeight = 50; // no entry yet
    static constexpr int KindHeight = 65;
    static constexpr int HeadingHeight = 45;
    static constexpr int IndentStep = 30; // per level of depth

    explicit MenuItemRenderer(QObject *parent = nullptr);

    // Frame and picture background, and the title's colour.
    void setColors(const QColor &frame, const QColor &accent, const QColor &text);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // Where the parts of a row lie within its rectangle; the picture rect is
    // empty on a heading row.
    struct Geometry
    {
        int indent = 0;
        QRect frame;
        QRect icon;
        QRect title;
        bool bold = false;
    };
    static Geometry geometry(const QRect &rect, const QModelIndex &index);

private:
    QColor m_frame{0xCC, 0xCC, 0xCC};
    QColor m_accent{0x97, 0xD7, 0x00};
    QColor m_text{0x33, 0x33, 0x33};
};
