/*
 * Lays tiles out in icon mode with a grid cell computed from the viewport's width and the column
 * count. setColumnCount() and resizeEvent() both end in updateGrid(), which gives the same cell
 * size to the renderer and the view. The scale effect runs apart from this: an animation writes
 * its value into the renderer and repaints, leaving the layout alone. Clicks go out as
 * tileClicked() with the id read from the model.
 */
#include "TileGrid.h"

#include "platform/ui/TouchScroll.h"
#include "views/models/CarouselModel.h"
#include "views/renderers/CarouselItemRenderer.h"

#include <QResizeEvent>
#include <QScrollBar>
#include <QVariantAnimation>

TileGrid::TileGrid(QWidget *parent)
    : QListView(parent)
    , m_renderer(new CarouselItemRenderer(this))
    , m_scaleEffect(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("grpMenu"));
    setViewMode(QListView::IconMode);
    setFlow(QListView::LeftToRight);
    setWrapping(true);
    setMovement(QListView::Static);
    setResizeMode(QListView::Adjust);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    setSpacing(0);
    viewport()->setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);
    setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    setItemDelegate(m_renderer);
    // No scroll bar coming and going to change the column width under the
    // tiles: the grid follows the finger, with an indicator over its edge.
    ui::TouchScroll::enable(this);

    m_scaleEffect->setStartValue(1.0);
    m_scaleEffect->setEndValue(0.95);
    m_scaleEffect->setDuration(250);
    m_scaleEffect->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_scaleEffect, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_renderer->setScale(value.toReal());
        viewport()->update();
    });

    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex &index) {
        emit tileClicked(index.data(CarouselModel::IdRole).toString());
    });
}

TileGrid::~TileGrid()
{
    ui::TouchScroll::release(this);
}

void TileGrid::setColumnCount(int columns)
{
    // Kept at 1 or more, as updateGrid() divides by it.
    m_columns = qMax(1, columns);
    updateGrid();
}

void TileGrid::playScaleEffect()
{
    // Stopped first, because start() does nothing on a running animation; a call in the middle of
    // a run thus begins again at 1.0.
    m_scaleEffect->stop();
    m_renderer->setScale(1.0);
    m_scaleEffect->start();
}

bool TileGrid::isScaleEffectRunning() const
{
    return m_scaleEffect->state() == QAbstractAnimation::Running;
}

void TileGrid::resizeEvent(QResizeEvent *event)
{
    QListView::resizeEvent(event);
    updateGrid();
}

void TileGrid::updateGrid()
{
    const int width = viewport()->width();
    if (width <= 0)
        return;
    // Rounded down, so the last column never wraps.
    const QSize cell((width - 2) / m_columns, CarouselItemRenderer::naturalSize().height());
    // A viewport 362 wide with 2 columns gives (362 - 2) / 2 = 180. At 363 the result is 180
    // again, so the call ends here and spares the view a reset.
    if (cell == gridSize())
        return;
    m_renderer->setCellSize(cell);
    setGridSize(cell);
    // The icon mode keeps each item's first size: lay them out afresh.
    reset();
}
