/*
 * Shows a caller's pictures in a list laid over a parent widget, where a tap on a row removes it
 * and OK emits the list in a PICTUREOK event. show has to supply the list and place the cover; the
 * resize handlers then keep the row width equal to the viewport's.
 */
#include "views/PictureView.h"

#include "platform/ui/TouchScroll.h"
#include "views/models/PictureListModel.h"
#include "views/renderers/ListPictureRenderer.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

PictureView::PictureView(QWidget *parent)
    : QWidget(parent)
    , m_mainGroup(new QWidget(this))
    , m_imageList(new QListView(m_mainGroup))
    , m_model(new PictureListModel(this))
    , m_renderer(new ListPictureRenderer(this))
    , m_actionButtons(new QWidget(m_mainGroup))
    , m_actionButtonLayout(new QHBoxLayout(m_actionButtons))
    , m_okButton(new QPushButton(QStringLiteral("OK"), m_actionButtons))
{
    FormCover::paint(this, QColor(0x222222));

    m_imageList->setModel(m_model);
    m_imageList->setItemDelegate(m_renderer);
    // The view may measure one row and reuse its size for all, so the renderer has to give every
    // row the same size.
    m_imageList->setUniformItemSizes(true);
    m_imageList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui::TouchScroll::enable(m_imageList);
    m_imageList->setSelectionMode(QAbstractItemView::NoSelection);
    m_imageList->setFrameShape(QFrame::NoFrame);
    m_imageList->viewport()->installEventFilter(this);
    connect(m_renderer, &ListPictureRenderer::itemClick, this, &PictureView::onItemClick);

    FormCover::fillOkBar(m_actionButtonLayout, m_okButton);
    connect(m_okButton, &QPushButton::clicked, this, [this] {
        // The event carries a list by value, and an empty one if show was given no list.
        emit pictureEvent(PictureEvent(PictureEvent::PICTUREOK, m_listebmpData ? *m_listebmpData : QList<QImage>()));
    });

    auto *body = new QVBoxLayout(m_mainGroup);
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    body->addWidget(m_imageList, 1);
    body->addWidget(m_actionButtons);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_mainGroup);
}

void PictureView::show(QWidget *parent, QList<QImage> *pictures)
{
    // Only the pointer is kept, and OK reads through it later, so the caller's list has to outlive
    // the time this view is in use.
    m_listebmpData = pictures;
    m_model->setPictures(pictures);
    m_cover.show(this, parent);
}

void PictureView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The width goes to the renderer before the new layout, which asks it for row sizes; the other
    // order would lay the rows out at the old width.
    m_renderer->setRowWidth(m_imageList->viewport()->width());
    m_imageList->doItemsLayout();
}

bool PictureView::eventFilter(QObject *watched, QEvent *event)
{
    if (m_cover.formMoved(watched, event))
        m_cover.fit(this);
    // The viewport can change width without this widget being resized, for instance when the inner
    // layout settles later, so its own resize repeats the two steps.
    if (watched == m_imageList->viewport() && event->type() == QEvent::Resize) {
        m_renderer->setRowWidth(m_imageList->viewport()->width());
        m_imageList->doItemsLayout();
    }
    return QWidget::eventFilter(watched, event);
}

void PictureView::onItemClick(const QModelIndex &index)
{
    // removeRows with a count of 1 drops just the tapped picture; an invalid index, whose row is
    // -1, is ignored.
    if (index.isValid())
        m_model->removeRows(index.row(), 1);
}
