#include "TileGrid.h"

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
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setFrameShape(QFrame::NoFrame);
    setSpacing(0);
    viewport()->setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);
    setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    setItemDelegate(m_renderer);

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

void TileGrid::setColumnCount(int columns)
{
    m_columns = qMax(1, columns);
    updateGrid();
}

void TileGrid::playScaleEffect()
{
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
    const QSize hint = m_renderer->sizeHint({}, {});
    // One pixel less per cell, so rounding never pushes the last column over.
    setGridSize(QSize(width / m_columns - 1, hint.height()));
}
