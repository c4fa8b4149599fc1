#pragma once

#include <QLineEdit>

// A plain single-line text input: it keeps the toolkit's plain look whatever
// style the application sets, so that a skin of its own can be drawn on it.
class CustomTextInput : public QLineEdit
{
    Q_OBJECT
public:
    explicit CustomTextInput(QWidget *parent = nullptr);
};
