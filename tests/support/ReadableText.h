#pragma once

#include <QAbstractButton>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <gtest/gtest.h>

// The texts a person reads on a phone at arm's length: every shown label,
// button and input with a text under root is at least minimum pixels high.
// Returns how many were looked at.
namespace readabletext {

inline int expectAtLeast(QWidget *root, int minimum = 15)
{
    int checked = 0;
    for (QWidget *w : root->findChildren<QWidget *>()) {
        if (!w->isVisible())
            continue;
        QString text;
        if (auto *label = qobject_cast<QLabel *>(w))
            text = label->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            text = button->text();
        else if (auto *input = qobject_cast<QLineEdit *>(w))
            text = input->text().isEmpty() ? input->placeholderText() : input->text();
        if (text.isEmpty())
            continue;
        ++checked;
        EXPECT_GE(QFontInfo(w->font()).pixelSize(), minimum)
            << w->metaObject()->className() << " " << w->objectName().toStdString() << ": " << text.toStdString();
    }
    return checked;
}

} // namespace readabletext
