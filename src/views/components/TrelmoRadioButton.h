/*
 * Extends QRadioButton with a colour for the selected state, a wrapped text and a free value, each
 * also a Qt property. The colour and text setters ignore an unchanged value, and otherwise repaint
 * and emit; the value is plain storage for the button's user.
 */
#pragma once

#include <QRadioButton>
#include <QVariant>

// A radio button that shows its text over several lines and takes a colour
// of its own while selected; drawn by TrelmoRadioButtonSkin.
class TrelmoRadioButton : public QRadioButton
{
    Q_OBJECT
    Q_PROPERTY(uint backgroungColorOnSelected READ backgroungColorOnSelected WRITE setBackgroungColorOnSelected NOTIFY backgroungColorOnSelectedChanged)
    Q_PROPERTY(QString multilineDisplay READ multilineDisplay WRITE setMultilineDisplay NOTIFY multilineDisplayChanged)
    Q_PROPERTY(QVariant value READ value WRITE setValue)
public:
    explicit TrelmoRadioButton(QWidget *parent = nullptr);

    quint32 backgroungColorOnSelected() const { return m_selectedColour; }
    // Keeps the low 24 bits only, and the signal carries the colour so reduced.
    void setBackgroungColorOnSelected(quint32 colour);
    QString multilineDisplay() const { return m_multiline; }
    void setMultilineDisplay(const QString &text);
    QVariant value() const { return m_value; }
    // Neither repaints nor notifies, so whoever changes the value must tell those who depend on
    // it.
    void setValue(const QVariant &value) { m_value = value; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void backgroungColorOnSelectedChanged(quint32 colour);
    void multilineDisplayChanged(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;

private:
    // Setting this same grey on a new button counts as no change and emits nothing.
    quint32 m_selectedColour = 0xDDDDDD;
    // While empty, sizeHint() measures the ordinary text() instead.
    QString m_multiline;
    QVariant m_value;
};
