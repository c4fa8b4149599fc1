#include "SelectionMultipleList.h"

#include "views/models/SelectionMultipleModel.h"
#include "views/renderers/SelectionMultipleItemRenderer.h"

#include <QScroller>

SelectionMultipleList::SelectionMultipleList(QWidget *parent)
    : QListView(parent)
    , m_renderer(new SelectionMultipleItemRenderer(this))
{
    setObjectName(QStringLiteral("list"));
    setItemDelegate(m_renderer);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setFrameShape(QFrame::NoFrame);
    setUniformItemSizes(true);
    QScroller::grabGesture(viewport(), QScroller::LeftMouseButtonGesture);
    connect(m_renderer, &SelectionMultipleItemRenderer::rowClicked, this, [this](int row) {
        if (m_model)
            m_model->toggle(row);
    });
}

SelectionMultipleList::~SelectionMultipleList()
{
    QScroller::ungrabGesture(viewport());
}

void SelectionMultipleList::setPickerModel(SelectionMultipleModel *model)
{
    m_model = model;
    setModel(model);
}
