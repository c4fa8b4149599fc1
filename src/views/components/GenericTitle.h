#pragma once

#include <QFrame>

class QLabel;

// A title band: one italic line, centred, 30 high across its parent, in the
// colours its caller gives.
class GenericTitle : public QFrame
{
    Q_OBJECT
public:
    explicit GenericTitle(QWidget *parent = nullptr);

    // "0x" and six hexadecimal digits; the band's and the text's background.
    void Background(const QString &colour);
    // The same form; the text's colour.
    void Foreground(const QString &colour);
    // The text shown. The text field takes the band's width at that moment.
    void Label(const QString &text);

protected:
    QLabel *label;
};
