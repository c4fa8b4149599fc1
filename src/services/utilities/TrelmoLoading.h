#pragma once

#include <QList>
#include <QPainterPath>
#include <QTimer>
#include <QWidget>

namespace services::utilities {

// The busy flower: five petals, one lit in green going round clockwise, one
// step every 400 ms. It runs from its creation while it is on the window,
// stops while it is off (hidden), and goes on from the same petal.
class TrelmoLoading : public QWidget
{
    Q_OBJECT
public:
    static constexpr quint32 colorless = 0xABABAB;
    static constexpr quint32 colorful = 0x9FCF67;
    static constexpr int StepMs = 400;

    explicit TrelmoLoading(QWidget *parent = nullptr);

    // The petals' outlines, in an 80 x 80 box: top right, right, bottom, left,
    // top left.
    const QList<QPainterPath> &pathFleurTable() const { return m_pathFleurTable; }
    const QList<quint32> &colorFleurTable() const { return m_colorFleurTable; }
    void setPetalColor(int petal, quint32 colour);
    // The next petal to light.
    int loop() const { return m_loop; }
    QTimer *tim() const { return m_tim; }

    QSize sizeHint() const override { return {80, 80}; }

public slots:
    // One step: every petal grey but petal `loop`, then on to the next one.
    void onTimerComplete();

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QList<QPainterPath> m_pathFleurTable;
    QList<quint32> m_colorFleurTable;
    QTimer *m_tim;
    int m_loop = 0;
};

} // namespace services::utilities
