/*
 * Shows a list of entries as a modal popup and reports the one chosen. show() fills the model,
 * works out the height from the rows, hands the popup to ZunoPopupManager and then fits it to the
 * window. A click on a row reaches choose(), which removes the popup before it emits; m_chosen is
 * not reset, so one instance reports one choice at most. resizeEvent() works the height limit out
 * again whenever the popup changes size.
 */
#include "TraitementList.h"

#include "TraitementListModel.h"

#include "platform/ui/PopupLayer.h"
#include "platform/ui/ScreenDensity.h"
#include "platform/ui/TouchScroll.h"
#include "services/utilities/Ressources.h"
#include "services/utilities/RessourcesCSS.h"
#include "services/utilities/ZunoPopupManager.h"
#include "views/components/PopupHeader.h"
#include "views/renderers/TraitementListItemRenderer.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int HeaderHeight = 60;

} // namespace

TraitementList::TraitementList(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("traitementList"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedWidth(WIDTH);

    ui::applyPopupShadow(this);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 10);
    column->setSpacing(0);

    auto *header = new QWidget(this);
    header->setObjectName(QStringLiteral("traitementListHeader"));
    header->setFixedHeight(HeaderHeight);
    const PopupHeader parts = PopupHeader::fill(header, m_title);
    m_titleDisplay = parts.title;
    m_close = parts.close;
    column->addWidget(header);

    m_model = new TraitementListModel(this);
    m_renderer = new TraitementListItemRenderer(this);
    m_liste = new QListView(this);
    m_liste->setObjectName(QStringLiteral("liste"));
    m_liste->setModel(m_model);
    m_liste->setItemDelegate(m_renderer);
    m_liste->setFrameShape(QFrame::NoFrame);
    m_liste->setUniformItemSizes(true);
    m_liste->setSelectionMode(QAbstractItemView::SingleSelection);
    m_liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_liste->setMouseTracking(true);
    m_liste->viewport()->setAutoFillBackground(false);
    m_liste->setAutoFillBackground(false);
    ui::TouchScroll::enable(m_liste);
    // The list takes all the height the fixed header leaves, so when the popup is cut down it is
    // the rows that scroll.
    column->addWidget(m_liste, 1);

    connect(m_liste, &QListView::clicked, this, &TraitementList::choose);
    connect(m_close, &QToolButton::clicked, this, [] { ZunoPopupManager::removePopup(); });
}

TraitementList::~TraitementList()
{
    ui::TouchScroll::release(m_liste);
}

int TraitementList::maxHeightFor() const
{
    // Without a parent, window() is the popup itself and the limit would depend on the popup's own
    // height, so none is set.
    const QWidget *root = parentWidget() ? window() : nullptr;
    if (!root)
        return QWIDGETSIZE_MAX;
    const double h = root->height() * 0.8 * ui::ScreenDensity::ratio();
    return int(qBound(1.0, h, double(QWIDGETSIZE_MAX)));
}

void TraitementList::show(QWidget *parent, const QList<TraitementEntry> &entries, const QString &title)
{
    // Only a null title keeps the present one; an empty but non-null string is taken and leaves
    // the header blank.
    if (!title.isNull())
        m_title = title;
    m_titleDisplay->setText(m_title);

    // The empty popup is the least it may shrink to.
    const int emptyHeight = layout()->totalSizeHint().height();
    // The entries go in before the loop, since the row heights are asked of the view for the rows
    // of the model.
    m_model->setEntries(entries);
    int rows = 0;
    for (int i = 0; i < m_model->rowCount(); ++i)
        rows += m_liste->sizeHintForRow(i);
    // The 10 is the bottom margin of the column. Four rows of 50 in a frameless list give 60 + 200
    // + 10 = 270.
    const int natural = HeaderHeight + rows + 10 + 2 * m_liste->frameWidth();
    resize(WIDTH, natural);

    ZunoPopupManager::addPopUp(this, parent, true);
    // Asked after addPopUp(), because the limit depends on the popup's parent and window.
    const int maxHeight = maxHeightFor();
    setMaximumHeight(maxHeight);
    // The smaller of the two keeps the minimum from passing the maximum in a very low window,
    // which the qBound() below relies on. With a maximum of 800, a natural height of 270 is kept
    // and one of 1000 becomes 800.
    setMinimumHeight(qMin(emptyHeight, maxHeight));
    resize(WIDTH, qBound(minimumHeight(), natural, maxHeight));
    ZunoPopupManager::centerPopup();
}

void TraitementList::choose(const QModelIndex &index)
{
    if (!index.isValid() || m_chosen)
        return;
    // Set before the removal, so that a further click on the way out emits nothing.
    m_chosen = true;
    const int row = index.row();
    // A copy, so the signal carries its own entry and does not depend on the model once the popup
    // is off.
    const TraitementEntry entry = m_model->entry(row);
    ZunoPopupManager::removePopup();
    emit itemClick(entry, row);
}

void TraitementList::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (parentWidget()) {
        const int maxHeight = maxHeightFor();
        // Changing the maximum can resize the popup and lead back into this method; skipping an
        // unchanged limit ends that loop.
        if (maxHeight != maximumHeight())
            setMaximumHeight(maxHeight);
    }
}

void TraitementList::paintEvent(QPaintEvent *)
{
    PopupHeader::paintCard(this, HeaderHeight);
}
