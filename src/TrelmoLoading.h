#pragma once

#include "platform/ui/Picture.h"

#include <QTimer>
#include <QWidget>

// The small wait movie: five pictures shown one after the other, a new one
// every 400 ms, for as long as it exists.
class TrelmoLoading : public QWidget
{
    Q_OBJECT
public:
    static constexpr int StepMs = 400;

    explicit TrelmoLoading(QWidget *parent = nullptr);

    ui::Picture src0, src1, src2, src3, src4;
    // The number of the picture shown now (0 before the first tick).
    int shown() const { return m_shown; }
    // The number of the next picture to show.
    int loop() const { return m_loop; }
    QTimer *tim() const { return m_tim; }

    QSize sizeHint() const override { return {80, 80}; }

public slots:
    void onTick();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ui::Picture picture(int n) const;

    QTimer *m_tim;
    int m_loop = 1;
    int m_shown = 0;
};
