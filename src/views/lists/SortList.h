#pragma once

#include <QListView>

class SortModel;
class SortViewItemRenderer;

// The entries of the sort screen, one SortViewItemRenderer row each. A tap
// on a row's box or caption turns the box over; its arrows move the entry's
// priority. The list goes back to its top after every reordering.
class SortList : public QListView
{
    Q_OBJECT
public:
    explicit SortList(QWidget *parent = nullptr);
    ~SortList() override;

    void setSortModel(SortModel *model);
    SortViewItemRenderer *renderer() const { return m_renderer; }

private:
    SortViewItemRenderer *m_renderer;
    SortModel *m_model = nullptr;
};
