/*
 * Carries a message box's answer from MessageBox::answer() to the listeners, as a value that
 * cannot be changed through its methods.
 */
#pragma once

#include <QString>

// The answer of a message box: which button was pressed, as its type text.
class MessageBoxEvent
{
public:
    static inline const QString MESSAGEBOX_OK = QStringLiteral("messageBoxOK");
    static inline const QString MESSAGEBOX_CANCEL = QStringLiteral("messageBoxCANCEL");
    static inline const QString MESSAGEBOX_YES = QStringLiteral("messageBoxYES");
    static inline const QString MESSAGEBOX_NO = QStringLiteral("messageBoxNO");

    // The type is not checked against the four texts above; MessageBox passes one of them and
    // leaves both flags false.
    explicit MessageBoxEvent(QString type, bool bubbles = false, bool cancelable = false)
        : m_type(std::move(type)), m_bubbles(bubbles), m_cancelable(cancelable)
    {
    }

    QString type() const { return m_type; }
    bool bubbles() const { return m_bubbles; }
    bool cancelable() const { return m_cancelable; }

private:
    QString m_type;
    bool m_bubbles;
    bool m_cancelable;
};
