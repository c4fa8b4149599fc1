/*
 * Connects the delegate's two signals to the sort model: checkClicked writes back the opposite of
 * the row's present state, arrowClicked hands row and step to moveFilter(). Both do nothing until
 * setSortModel() has been called.
 */
#include "SortList.h"
#include "TouchList.h"

#include "views/models/SortModel.h"
#include "views/renderers/SortViewItemRenderer.h"

#include <QScrollBar>
#include <QTimer>

SortList::SortList(QWidget *parent)
    : QListView(parent)
    , m_renderer(new SortViewItemRenderer(this))
{
    setObjectName(QStringLiteral("list"));
    setItemDelegate(m_renderer);
    touchlist::setUp(this);
    connect(m_renderer, &SortViewItemRenderer::checkClicked, this, [this](int row) {
        if (m_model)
            m_model->setChecked(row, !m_model->entries().value(row).checked);
    });
    connect(m_renderer, &SortViewItemRenderer::arrowClicked, this, [this](int row, int step) {
        if (m_model)
            m_model->moveFilter(row, step);
    });
}

SortList::~SortList()
{
    touchlist::release(this);
}

void SortList::setSortModel(SortModel *model)
{
    m_model = model;
    setModel(model);
    // At the next frame, once the rows are laid out again.
    connect(model, &SortModel::reordered, this, [this] {
        // The zero timer fires once control is back in the event loop; with the list as its
        // context, it is dropped if the list is destroyed first.
        QTimer::singleShot(0, this, [this] { verticalScrollBar()->setValue(0); });
    });
}
