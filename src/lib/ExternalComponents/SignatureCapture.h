#pragma once

#include <QImage>
#include <QLineF>
#include <QList>
#include <QPointF>
#include <QWidget>

// The signature pad: strokes drawn with the finger on a rounded grey pad.
// It keeps the box of every segment end point drawn; reading drawSurface()
// crops the strokes to that box with a margin of 10 at the left and the top.
class SignatureCapture : public QWidget
{
    Q_OBJECT
public:
    static constexpr QRgb backgroundColor = 0xEEEEEE;
    static constexpr QRgb borderColor = 0x888888;
    static constexpr int borderSize = 2;
    static constexpr int cornerRadius = 25;
    static constexpr QRgb strokeColor = 0x000000;
    static constexpr int strokeSize = 2;

    explicit SignatureCapture(QWidget *parent = nullptr);

    // Removes every stroke and empties the box.
    void clear();
    // The strokes moved so that the box starts at (10, 10), drawn in black on
    // white, as large as the box's far corner; an empty pad gives 10 x 10.
    // The strokes move on the pad too; reading again moves nothing.
    QImage drawSurface();

    qreal maxSigWidth = 0;
    qreal maxSigHeight = 0;
    qreal minSigHeight = 0;
    qreal minSigWidth = 0;
    // Some end point entered the box; a point at 0 or above the pad counts.
    bool hasPoint() const { return m_hasPoint; }

    // The stroke model, as the pointer drives it (pad coordinates).
    void press(const QPointF &point);
    void moveTo(const QPointF &point);
    void release(const QPointF &point);

    const QList<QLineF> &segments() const { return m_segments; }
    QPointF lastMousePosition() const { return m_last; }
    QSize sizeHint() const override { return QSize(400, 250); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void segmentTo(const QPointF &point);

    QList<QLineF> m_segments;
    QPointF m_last;
    bool m_following = false;
    bool m_hasPoint = false;
};
