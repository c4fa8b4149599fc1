#pragma once

#include "plenor/suivi/SuiviCell.h"
#include "platform/ui/Picture.h"
#include "views/renderers/SuiviItemRenderer.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QStyledItemDelegate>
#include <QVector>

class QAbstractItemView;
class SuiviTables;

// Paints the rows of a list from the row renderer's layout. One renderer
// lays out every row; a row's layout is worked out when it is first painted
// or measured and kept until the answer or the width changes, so scrolling
// repaints from what is kept.
class SuiviItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    // What a tap on a row hits.
    enum class Hit { Row, Picture, Map, Phone, Mail };
    struct HitResult
    {
        Hit hit = Hit::Row;
        QString url;
    };

    // One cell as placed in one row.
    struct PlacedCell
    {
        SuiviCell::Kind kind = SuiviCell::Kind::Text;
        QRectF rect;
        QString text;
        int fontSize = SuiviItemRenderer::defaultFontSize;
        bool bold = false;
        bool italic = false;
        bool underline = false;
        bool wrap = false;
        bool top = false; // the plain layout's boxes stand on their first line
        Qt::Alignment alignment = Qt::AlignLeft;
        QColor color;
        QColor box;
        QColor background;
        ui::Picture picture;
        bool smooth = false;
        Hit link = Hit::Row;
        QString url;
    };
    struct RowLayout
    {
        double height = 0;
        QList<PlacedCell> cells;
    };

    // tables: owned by the list screen, outlives the delegate. view: the list
    // whose viewport width the rows take.
    SuiviItemDelegate(const SuiviTables *tables, QAbstractItemView *view);
    ~SuiviItemDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The kept layout of a row at the current width (worked out if needed).
    const RowLayout &layoutFor(const QModelIndex &index) const;
    HitResult hitTest(const QModelIndex &index, const QPointF &inRow) const;

    // Forgets every kept layout and height (new answer, new rows).
    void invalidate();
    int rowWidth() const;

    SuiviItemRenderer *renderer() const { return &m_renderer; }

    // The most layouts kept at once: more than a few screens of rows.
    static constexpr int MAX_KEPT_LAYOUTS = 512;

private:
    void checkCache() const;
    RowLayout snapshot() const;

    const SuiviTables *m_tables;
    QAbstractItemView *m_view;
    mutable SuiviItemRenderer m_renderer;
    mutable QHash<int, RowLayout> m_layouts;
    mutable QVector<float> m_heights; // 0 where not measured yet
    mutable int m_width = -1;
    mutable const void *m_content = nullptr;
};
