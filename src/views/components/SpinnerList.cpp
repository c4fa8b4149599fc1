/*
 * Shows a list of strings as a wheel that is scrolled by finger through QScroller. Taps and calls
 * both go through setSelectedIndex(), which clamps the row, makes it current and scrolls it to the
 * middle. The view's current index is the sole record of the choice: the getters read it, and
 * selectedIndexChanged() is relayed from the selection model.
 */
#include "SpinnerList.h"

#include "views/renderers/SpinnerItemRenderer.h"

#include <QScroller>
#include <QStringListModel>

SpinnerList::SpinnerList(QWidget *parent)
    : QListView(parent), m_model(new QStringListModel(this)), m_renderer(new SpinnerItemRenderer(this))
{
    setModel(m_model);
    setItemDelegate(m_renderer);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setFrameShape(QFrame::StyledPanel);
    QScroller::grabGesture(viewport(), QScroller::LeftMouseButtonGesture);

    connect(this, &QListView::clicked, this, [this](const QModelIndex &index) {
        if (index.isValid())
            setSelectedIndex(index.row());
    });
    // Has to follow setModel(), which gives the view a new selection model; a connection made to
    // the earlier one would stay silent.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &now) { emit selectedIndexChanged(now.isValid() ? now.row() : -1); });
}

SpinnerList::~SpinnerList()
{
    QScroller::ungrabGesture(viewport());
}

void SpinnerList::setItems(const QStringList &items)
{
    // Read before the new strings go in, because the model reset drops the current index. Row 7
    // kept over a new list of 5 becomes row 4; with no earlier choice row 0 is taken.
    const int keep = selectedIndex();
    m_model->setStringList(items);
    if (!items.isEmpty())
        setSelectedIndex(keep < 0 ? 0 : keep);
}

QStringList SpinnerList::items() const
{
    return m_model->stringList();
}

int SpinnerList::count() const
{
    return m_model->rowCount();
}

int SpinnerList::selectedIndex() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() : -1;
}

void SpinnerList::setSelectedIndex(int index)
{
    if (count() == 0)
        return;
    const QModelIndex target = m_model->index(qBound(0, index, count() - 1));
    setCurrentIndex(target);
    centreOn(target);
}

QString SpinnerList::selectedText() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.data().toString() : QString();
}

void SpinnerList::centreOn(const QModelIndex &index)
{
    scrollTo(index, QAbstractItemView::PositionAtCenter);
}

QSize SpinnerList::sizeHint() const
{
    // Five rows of 52 make 260 pixels, plus the frame at the top and at the bottom.
    return {96, RowHeight * VisibleRows + 2 * frameWidth()};
}
