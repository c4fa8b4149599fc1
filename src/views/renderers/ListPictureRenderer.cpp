/*
 * Shows a picture per row with a round control over it, and turns a left release on that control
 * into a signal. Painting and hit testing both get the control's place from deleteRect, called
 * with the full option.rect, so the two must keep passing the same rectangle. The model is not
 * changed here: whoever receives itemClick acts on the index.
 */
#include "views/renderers/ListPictureRenderer.h"

#include "services/utilities/Ressources.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

ListPictureRenderer::ListPictureRenderer(QObject *parent)
    : QStyledItemDelegate(parent)
{}

QRect ListPictureRenderer::deleteRect(const QRect &row)
{
    return QRect(row.right() - DeleteSize - 8, row.top() + 8, DeleteSize, DeleteSize);
}

QSize ListPictureRenderer::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    // Until setRowWidth gives a positive width, the view's own width counts. A width of 400 gives
    // a height of 300.
    const int width = m_width > 0 ? m_width : option.rect.width();
    return QSize(width, width * 3 / 4);
}

void ListPictureRenderer::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QRect row = option.rect.adjusted(0, 2, 0, -2);
    painter->save();
    painter->fillRect(option.rect, QColor(0x333333));
    const QImage picture = index.data(Qt::DecorationRole).value<QImage>();
    if (!picture.isNull()) {
        // Fitted whole into the row's box, centred.
        const QSize fitted = picture.size().scaled(row.size(), Qt::KeepAspectRatio);
        // In a row of 400 by 300 the box is 296 high, so a 1000 by 2000 picture becomes 148 by 296
        // and starts 126 from the left.
        const QRect target(row.left() + (row.width() - fitted.width()) / 2,
                           row.top() + (row.height() - fitted.height()) / 2, fitted.width(), fitted.height());
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawImage(target, picture);
    }
    // Drawn last so that the picture cannot hide it; a row with no picture still gets the control.
    const QRect del = deleteRect(option.rect);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(255, 255, 255, 200));
    painter->drawEllipse(del);
    painter->drawPixmap(del.adjusted(6, 6, -6, -6), Ressources::icon_delete.pixmap(QSize(DeleteSize - 12, DeleteSize - 12)));
    painter->restore();
}

bool ListPictureRenderer::editorEvent(QEvent *event, QAbstractItemModel *, const QStyleOptionViewItem &option,
                                      const QModelIndex &index)
{
    if (event->type() != QEvent::MouseButtonRelease)
        return false;
    // The cast relies on the event type checked just above.
    auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() != Qt::LeftButton || !deleteRect(option.rect).contains(mouse->position().toPoint()))
        return false;
    emit itemClick(index);
    return true;
}
