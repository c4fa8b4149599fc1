#pragma once

#include <QListView>

class MissionsModel;

// The missions screen's list, one MissionsItemRenderer row per mission. A
// pull down from the top by more than a quarter of the list's height, while
// the list is enabled, asks for a refresh (pulledDown), once per pull.
class MissionsList : public QListView
{
    Q_OBJECT
public:
    explicit MissionsList(MissionsModel *model, QWidget *parent = nullptr);

Q_SIGNALS:
    void pulledDown();

protected:
    bool viewportEvent(QEvent *event) override;

private:
    QPoint m_pressAt;
    bool m_dragging = false;
    int m_pressValue = 0; // the scroll position when the finger came down
};
