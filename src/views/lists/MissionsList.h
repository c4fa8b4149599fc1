#pragma once

#include <QListView>
#include <QPoint>

class MissionsModel;

// The missions screen's list, one MissionsItemRenderer row per mission. A
// pull down from the top by more than a quarter of the list's height, while
// the list is enabled, asks for a refresh (pulledDown), once per pull.
class MissionsList : public QListView
{
    Q_OBJECT
public:
    static constexpr double PullRatio = 0.25;

    explicit MissionsList(MissionsModel *model, QWidget *parent = nullptr);

    // The pull as a share of the list's height: negative while pulled down.
    double pullPosition() const;

Q_SIGNALS:
    void pulledDown();

protected:
    bool viewportEvent(QEvent *event) override;

private:
    void setPull(int pixels);

    bool m_tracking = false;
    bool m_fired = false;
    QPoint m_pressAt;
    bool m_dragging = false;
    int m_pressValue = 0; // the scroll position when the finger came down
    int m_pull = 0;
};
