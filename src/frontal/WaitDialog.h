#pragma once

#include <QPointer>
#include <QWidget>

namespace services::utilities {
class TrelmoLoading;
}

// The wait indicator: a layer over the whole window with the busy flower in
// a card at its centre. It is a managed popup of ZunoPopupManager, not
// modal, and it is shown exactly while the slot holds it: Back, or another
// managed popup, takes it off, and the next display() shows it again;
// dismiss() only takes it off when it still holds the slot, so a late
// dismiss never closes a popup that took its place.
class WaitDialog : public QWidget
{
    Q_OBJECT
public:
    explicit WaitDialog(QWidget *parent = nullptr);
    ~WaitDialog() override;

    // Shows it over parent, centred, unless it is shown already.
    void display(QWidget *parent);
    // Leaves widget's area out of the layer until the next display(), so
    // that the widget still takes taps during the wait.
    void keepUsable(QWidget *widget);
    // Takes it off when it is shown.
    void dismiss();
    bool isDisplayed() const;

    services::utilities::TrelmoLoading *animation() const { return m_animation; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void fillWindow();
    void updateMask();

    QWidget *m_card;
    services::utilities::TrelmoLoading *m_animation;
    QPointer<QWidget> m_window;
    QPointer<QWidget> m_usable;
};
