#pragma once

#include <QListView>

class SelectionMultipleModel;
class SelectionMultipleItemRenderer;

// The picker's candidate rows (`list`); a tap on a row turns its key's check.
class SelectionMultipleList : public QListView
{
    Q_OBJECT
public:
    explicit SelectionMultipleList(QWidget *parent = nullptr);
    ~SelectionMultipleList() override;

    void setPickerModel(SelectionMultipleModel *model);
    SelectionMultipleItemRenderer *renderer() const { return m_renderer; }

private:
    SelectionMultipleItemRenderer *m_renderer;
    SelectionMultipleModel *m_model = nullptr;
};
