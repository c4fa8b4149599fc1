#pragma once

#include <QObject>
#include <QPointer>
#include <QPointF>

class QAbstractScrollArea;
class QWindow;

// The pull down that reloads a list, measured on the finger rather than on
// the damped overshoot the list shows: a press on the list at its top,
// moved down past a quarter of the list's height while the list is enabled,
// raises pulled() once. The next pull counts only once the finger is lifted
// and the list is at rest again (its flick and overshoot over), so one pull
// never reloads twice, however fast the answer comes.
//
// The finger is read from the window's own events, before the list's flick
// gesture takes them.
class ListPull : public QObject
{
    Q_OBJECT
public:
    static constexpr double PullRatio = 0.25;

    explicit ListPull(QAbstractScrollArea *list);

Q_SIGNALS:
    void pulled();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watchWindow();
    void press(const QPointF &at);
    void move(const QPointF &at);
    void release();
    bool atRest() const;
    void rearm();

    QAbstractScrollArea *m_list;
    QPointer<QWindow> m_window;
    bool m_tracking = false;
    bool m_fingerDown = false;
    bool m_armed = true;
    qreal m_pressY = 0;
};
