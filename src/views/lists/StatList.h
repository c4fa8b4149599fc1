#pragma once

#include <QListView>

class ChartItemRenderer;

// The statistics of the dashboard, one row each, one chosen at a time.
class StatList : public QListView
{
    Q_OBJECT
public:
    explicit StatList(QWidget *parent = nullptr);

    ChartItemRenderer *renderer() const { return m_renderer; }
    // The chosen row; -1 when none.
    int selectedIndex() const;

private:
    ChartItemRenderer *m_renderer;
};
