#pragma once

#include <QListView>

class ColisListModel;

// The scan component's list of parcels, one ColisListItemRenderer row each.
class ColisList : public QListView
{
    Q_OBJECT
public:
    explicit ColisList(ColisListModel *model, QWidget *parent = nullptr);
};
