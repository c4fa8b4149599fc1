#pragma once

#include "SelectorPopup.h"

class SpinnerList;

// The time field's selector: an hour wheel and a minute wheel, a confirm and
// a blank button. Its width follows its wheels.
class ZunoTimeSelector : public SelectorPopup
{
    Q_OBJECT
public:
    explicit ZunoTimeSelector(QWidget *parent = nullptr);

    // The wheels start on the text's hour and minute, or on 00:00 when the
    // text names no time.
    void show(QWidget *parent, const QString &title, const QString &text);

    SpinnerList *hour() const { return m_hour; }
    SpinnerList *minute() const { return m_minute; }

signals:
    // Two-digit hour, ":", two-digit minute; "00:00" from the blank button.
    void itemClick(const QString &item);

protected:
    int heightLimit(int windowHeight) const override;
    void confirm() override;
    void blank() override;

private:
    SpinnerList *m_hour;
    SpinnerList *m_minute;
};
