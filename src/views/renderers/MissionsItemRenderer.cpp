/*
 * Paints a mission as a picture at the left and a column of four text lines beside it. Every
 * value, the background colour included, comes ready from the model's roles, so this code holds
 * layout and fixed wording only. Several texts share a line by drawing into the same rectangle
 * with different alignments. The painter's current font and pen carry over from one text to the
 * next, so the order of the calls matters.
 */
#include "MissionsItemRenderer.h"

#include "services/utilities/Ressources.h"
#include "views/models/MissionsModel.h"

#include <QPainter>

MissionsItemRenderer::MissionsItemRenderer(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

QSize MissionsItemRenderer::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    return {option.rect.width() > 0 ? option.rect.width() : 300, Height};
}

void MissionsItemRenderer::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRect r = option.rect;
    painter->fillRect(r, index.data(MissionsModel::BackgroundRole).value<QColor>());
    painter->setPen(QColor(0xBB, 0xBB, 0xBB));
    painter->drawLine(r.bottomLeft(), r.bottomRight());

    const int pad = 8;
    const QRect icon(r.left() + pad, r.top() + pad, 48, 48);
    // A painter without a device falls back to a pixel ratio of 1.
    painter->drawPixmap(icon, Ressources::resolve(index.data(MissionsModel::TypeMissionRole).toString())
                                  .pixmap(icon.size(), painter->device() ? painter->device()->devicePixelRatioF() : 1));

    const int left = icon.right() + pad;
    // In a row 300 wide the column starts at 63 and is 228 wide, ending one pad before the right
    // edge.
    const int width = r.right() - pad - left;
    const int line = 22;
    // Line n starts at 4 + 22 n, so the last one covers 70 to 91 of the 104 and stays clear of the
    // rule.
    auto row = [&](int n) { return QRect(left, r.top() + 4 + n * line, width, line); };

    QFont bold = option.font;
    bold.setBold(true);
    painter->setPen(QColor(0x22, 0x22, 0x22));
    painter->setFont(bold);
    painter->drawText(row(0), Qt::AlignLeft | Qt::AlignVCenter,
                      index.data(MissionsModel::KeyTextRole).toString() + QStringLiteral(" \u2013 ")
                          + index.data(MissionsModel::TripTextRole).toString());
    // Still in the bold font set for the key.
    painter->drawText(row(0), Qt::AlignRight | Qt::AlignVCenter, index.data(MissionsModel::StateLabelRole).toString());
    painter->setFont(option.font);
    painter->drawText(row(1), Qt::AlignLeft | Qt::AlignVCenter, index.data(MissionsModel::CustomerRole).toString());
    painter->setPen(QColor(0x44, 0x44, 0x44));
    // fontMetrics() measures the painter's current font, so the plain font must already be set
    // when the address is shortened.
    painter->drawText(row(2), Qt::AlignLeft | Qt::AlignVCenter,
                      painter->fontMetrics().elidedText(index.data(MissionsModel::AddressRole).toString(),
                                                        Qt::ElideRight, width));
    painter->drawText(row(3), Qt::AlignLeft | Qt::AlignVCenter,
                      QStringLiteral("Colis : ") + index.data(MissionsModel::CountsRole).toString());
    const QString sent = index.data(MissionsModel::DateSentRole).toString();
    // Without a sending date the prefix goes too, rather than standing alone.
    painter->drawText(row(3), Qt::AlignHCenter | Qt::AlignVCenter,
                      sent.isEmpty() ? QString() : QStringLiteral("Envoi : ") + sent);
    painter->drawText(row(3), Qt::AlignRight | Qt::AlignVCenter, index.data(MissionsModel::AttemptsRole).toString());
    painter->restore();
}
