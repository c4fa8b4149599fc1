#pragma once

#include "SelectorPopup.h"

class QFrame;
class QLabel;
class QSlider;

// The colour field's selector: red, green and blue sliders from 0 to 255
// and a swatch of the colour they compose.
class ZunoColorPicker : public SelectorPopup
{
    Q_OBJECT
public:
    explicit ZunoColorPicker(QWidget *parent = nullptr);

    void show(QWidget *parent, const QString &title, quint32 colour);

    QSlider *rSlide() const { return m_r; }
    QSlider *vSlide() const { return m_v; }
    QSlider *bSlide() const { return m_b; }
    QFrame *swatch() const { return m_swatch; }
    quint32 colorValue() const { return m_colour; }

signals:
    void itemClick(quint32 item);

protected:
    void confirm() override;

private:
    // At each move of a slider: the colour the three compose.
    void setColor();
    void paintSwatch();

    QSlider *m_r;
    QSlider *m_v;
    QSlider *m_b;
    QFrame *m_swatch;
    quint32 m_colour = 0;
    bool m_setting = false;
};
