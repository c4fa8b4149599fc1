/*
 * Turns each list row into a kept list of placed cells, and serves painting and hit testing from
 * that list. Both go through layoutFor(), which runs the one shared renderer over the row and
 * copies its cells out before another row overwrites them. sizeHint() takes a shorter path that
 * works out a height alone. The caches are keyed by source model row, and checkCache() empties
 * them when the width, the content or the row count changes, so it runs before they are read.
 */
#include "SuiviItemDelegate.h"

#include "SuiviTables.h"
#include "frontal/remotevalues/Serveur_Suivi_Content.h"
#include "plenor/suivi/ZunoSuiviImage.h"
#include "plenor/suivi/ZunoSuiviLabel.h"
#include "views/models/SuiviModel.h"

#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace {

const QColor kSeparator(0xDD, 0xDD, 0xDD);
const QColor kSelected(0xE6, 0xF2, 0xC8);

QFont cellFont(int pixelSize, bool bold, bool italic, bool underline)
{
    static QHash<int, QFont> fonts;
    // The low three bits hold the style and the rest the size: 12 pixels, bold and underlined,
    // gives 96 + 1 + 4 = 101.
    const int key = (pixelSize << 3) | (bold ? 1 : 0) | (italic ? 2 : 0) | (underline ? 4 : 0);
    auto it = fonts.constFind(key);
    if (it != fonts.cend())
        return *it;
    QFont f;
    // QFont refuses a pixel size of zero or less, hence the floor of 1.
    f.setPixelSize(std::max(1, pixelSize));
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    fonts.insert(key, f);
    return f;
}

// The list model's own index: rows are kept by it, so that a filter hiding
// or showing rows keeps what was worked out for the others.
QModelIndex sourceOf(const QModelIndex &index)
{
    if (const auto *proxy = qobject_cast<const QAbstractProxyModel *>(index.model()))
        return proxy->mapToSource(index);
    return index;
}

const QAbstractItemModel *sourceModelOf(const QAbstractItemModel *model)
{
    if (const auto *proxy = qobject_cast<const QAbstractProxyModel *>(model))
        return proxy->sourceModel();
    return model;
}

// Straight from the list model when it is one (no variant per row).
SuiviRow rowOf(const QModelIndex &index)
{
    if (const auto *model = qobject_cast<const SuiviModel *>(index.model()))
        return model->rowAt(index.row());
    return index.data(SuiviModel::RowRole).value<SuiviRow>();
}

} // namespace

SuiviItemDelegate::SuiviItemDelegate(const SuiviTables *tables, QAbstractItemView *view)
    : QStyledItemDelegate(view)
    , m_tables(tables)
    , m_view(view)
    , m_renderer(tables)
{
}

SuiviItemDelegate::~SuiviItemDelegate() = default;

int SuiviItemDelegate::rowWidth() const
{
    // A viewport without a width yet gives 480, so the rest can count on a positive width.
    const int w = m_view ? m_view->viewport()->width() : 0;
    return w > 0 ? w : 480;
}

void SuiviItemDelegate::invalidate()
{
    m_layouts.clear();
    m_heights.clear();
    // rowWidth() is always positive, so -1 cannot match it and the next checkCache() is sure to
    // size m_heights again.
    m_width = -1;
    m_content = nullptr;
}

// Compares width, content address and source row count with those the caches were made for. New
// data that leaves all three alike goes unnoticed here and has to be announced through
// invalidate().
void SuiviItemDelegate::checkCache() const
{
    const int w = rowWidth();
    const void *content = m_tables ? m_tables->content.get() : nullptr;
    const QAbstractItemModel *model = m_view ? sourceModelOf(m_view->model()) : nullptr;
    const int rows = model ? model->rowCount() : 0;
    if (w != m_width || content != m_content || m_heights.size() != rows) {
        m_layouts.clear();
        // fill() also resizes, which keeps one height per source row, all back to "not measured".
        m_heights.fill(0, rows);
        m_width = w;
        m_content = content;
    }
}

// Copies the renderer's cells by value, since the renderer reuses them for the next row. It must
// directly follow layout() for the row wanted.
SuiviItemDelegate::RowLayout SuiviItemDelegate::snapshot() const
{
    RowLayout out;
    // Rounded up as in sizeHint(), so that both paths give the view the same whole height.
    out.height = std::ceil(m_renderer.rowHeight());
    for (const auto &cellPtr : m_renderer.cells()) {
        const SuiviCell *cell = cellPtr.get();
        if (!cell->visible)
            continue;
        PlacedCell p;
        p.kind = cell->kind();
        p.rect = cell->geometry;
        if (cell->kind() == SuiviCell::Kind::Text) {
            const auto *text = static_cast<const ZunoSuiviLabel *>(cell);
            // A label without text is dropped along with its colour boxes, and cannot be hit
            // either.
            if (text->text().isEmpty())
                continue;
            p.text = text->text();
            p.fontSize = text->fontSize;
            p.bold = text->bold;
            p.italic = text->italic;
            p.underline = text->isEmail();
            p.wrap = text->wordWrap;
            p.top = !m_renderer.isMobile();
            p.alignment = text->alignment;
            p.color = text->textColor;
            p.box = text->boxColor;
            p.background = text->backgroundColor;
            if (text->isEmail()) {
                p.link = Hit::Mail;
                p.url = QStringLiteral("mailto:") + text->rowValue();
            }
        } else {
            const auto *picture = static_cast<const ZunoSuiviImage *>(cell);
            p.picture = picture->picture;
            p.smooth = picture->smooth;
            p.link = Hit::Picture;
            const QString nom = picture->structureNom();
            const QString type = picture->columnType();
            if (type.compare(SuiviItemRenderer::TYPE_GPS, Qt::CaseInsensitive) == 0) {
                p.link = Hit::Map;
                // The key must be built as setRow() builds it, column name followed by the type
                // constant, or the link is not found.
                p.url = SuiviItemRenderer::mapLink(m_renderer.linkValue(nom + SuiviItemRenderer::TYPE_GPS));
            } else if (type.compare(SuiviItemRenderer::TYPE_TEL, Qt::CaseInsensitive) == 0) {
                p.link = Hit::Phone;
                p.url = SuiviItemRenderer::phoneLink(m_renderer.linkValue(nom + SuiviItemRenderer::TYPE_TEL));
            }
        }
        out.cells.append(std::move(p));
    }
    return out;
}

// The reference points into m_layouts, which a later call may clear or rehash: use it before
// asking for another row.
const SuiviItemDelegate::RowLayout &SuiviItemDelegate::layoutFor(const QModelIndex &index) const
{
    checkCache();
    const QModelIndex source = sourceOf(index);
    const int row = source.row();
    auto it = m_layouts.constFind(row);
    if (it != m_layouts.cend())
        return *it;
    // At the limit the whole cache goes rather than one entry; the rows on screen are worked out
    // again as they are painted.
    if (m_layouts.size() >= MAX_KEPT_LAYOUTS)
        m_layouts.clear();
    m_renderer.setTables(m_tables);
    m_renderer.setRow(rowOf(source));
    m_renderer.layout(m_width);
    RowLayout layout = snapshot();
    // Saves sizeHint() from measuring a row that has already been laid out.
    if (row >= 0 && row < m_heights.size())
        m_heights[row] = float(layout.height);
    return *m_layouts.insert(row, std::move(layout));
}

// Tries the cheapest source first: the kept height, then a kept layout, then a measuring pass that
// stores no layout.
QSize SuiviItemDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const
{
    checkCache();
    const QModelIndex source = sourceOf(index);
    const int row = source.row();
    if (row >= 0 && row < m_heights.size() && m_heights[row] > 0)
        return QSize(m_width, int(m_heights[row]));
    auto it = m_layouts.constFind(row);
    double h = 0;
    if (it != m_layouts.cend()) {
        h = it->height;
    } else {
        // The height does not hang on text widths: measure without them.
        m_renderer.setTables(m_tables);
        m_renderer.setRow(rowOf(source), true);
        m_renderer.layout(m_width, true);
        h = std::ceil(m_renderer.rowHeight());
    }
    if (row >= 0 && row < m_heights.size())
        m_heights[row] = float(h);
    return QSize(m_width, int(h));
}

void SuiviItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const RowLayout &layout = layoutFor(index);
    painter->save();
    const QRect r = option.rect;
    painter->fillRect(r, (option.state & QStyle::State_Selected) ? kSelected : QColor(Qt::white));
    painter->setClipRect(r);
    // Cell rectangles count from the row's top left corner, so the painter is moved there once the
    // clip is set in view coordinates.
    painter->translate(r.topLeft());
    for (const PlacedCell &c : layout.cells) {
        if (c.kind == SuiviCell::Kind::Picture) {
            painter->setRenderHint(QPainter::SmoothPixmapTransform, c.smooth);
            painter->drawPixmap(c.rect.toRect(), c.picture.pixmap(c.rect.size().toSize()));
            continue;
        }
        // The order matters: where both colours are valid, the background covers the box.
        if (c.box.isValid())
            painter->fillRect(c.rect, c.box);
        if (c.background.isValid())
            painter->fillRect(c.rect, c.background);
        const QFont font = cellFont(c.fontSize, c.bold, c.italic, c.underline);
        painter->setFont(font);
        painter->setPen(c.color.isValid() ? c.color : QColor(Qt::black));
        const Qt::Alignment vertical = c.top ? Qt::AlignTop : Qt::AlignVCenter;
        // The plain layout's boxes are their text's own width: no padding.
        const QRectF box = c.top ? c.rect : c.rect.adjusted(2, 0, -2, 0);
        if (c.wrap) {
            painter->drawText(box, int(c.alignment | vertical | Qt::TextWordWrap), c.text);
        } else {
            const QFontMetricsF metrics(font);
            // A plain layout box is exactly as wide as its text, so the extra pixel keeps rounding
            // from eliding a text that fits.
            painter->drawText(box, int(c.alignment | vertical | Qt::TextSingleLine),
                              metrics.elidedText(c.text, Qt::ElideRight, box.width() + 1));
        }
    }
    painter->setPen(kSeparator);
    // Half a pixel up keeps the line inside the clip: a 40 high row has it at 39.5, in its last
    // pixel row.
    painter->drawLine(QPointF(0, r.height() - 0.5), QPointF(r.width(), r.height() - 0.5));
    painter->restore();
}

// inRow counts from the row's top left corner, like the cell rectangles. Pictures are tried before
// mail labels, so a picture lying over an address wins; a tap on neither gives Hit::Row with no
// url.
SuiviItemDelegate::HitResult SuiviItemDelegate::hitTest(const QModelIndex &index, const QPointF &inRow) const
{
    const RowLayout &layout = layoutFor(index);
    for (const PlacedCell &c : layout.cells) {
        if (c.kind == SuiviCell::Kind::Picture && c.rect.contains(inRow))
            return {c.link, c.url};
    }
    for (const PlacedCell &c : layout.cells) {
        if (c.link == Hit::Mail && c.rect.contains(inRow))
            return {Hit::Mail, c.url};
    }
    return {};
}
