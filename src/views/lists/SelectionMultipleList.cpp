/*
 * Routes the delegate's rowClicked signal to toggle() on the picker model; until setPickerModel()
 * supplies one, taps are ignored.
 */
#include "SelectionMultipleList.h"
#include "TouchList.h"

#include "views/models/SelectionMultipleModel.h"
#include "views/renderers/SelectionMultipleItemRenderer.h"

SelectionMultipleList::SelectionMultipleList(QWidget *parent)
    : QListView(parent)
    , m_renderer(new SelectionMultipleItemRenderer(this))
{
    setObjectName(QStringLiteral("list"));
    setItemDelegate(m_renderer);
    touchlist::setUp(this);
    setUniformItemSizes(true);
    connect(m_renderer, &SelectionMultipleItemRenderer::rowClicked, this, [this](int row) {
        if (m_model)
            m_model->toggle(row);
    });
}

SelectionMultipleList::~SelectionMultipleList()
{
    touchlist::release(this);
}

void SelectionMultipleList::setPickerModel(SelectionMultipleModel *model)
{
    // The typed pointer is kept beside the view's own model. Calling setModel() alone would leave
    // it behind, and taps would not reach the rows shown.
    m_model = model;
    setModel(model);
}
