#pragma once

#include "platform/amf/Ptr.h"
#include "platform/ui/Picture.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <memory>

class MessageBox;
class MessageBoxEvent;
#include "frontal/remotevalues/Serveur_Command_Content.h"

// One question in a message box: a message command of the server, shown in
// the box its kind calls for, or one of the application's own. The callback
// is called once, with the first button pressed.
//
// Make one with new over the widget the box shows over; once it has shown
// its box it belongs to that box and goes away with it.
class MessageManager : public QObject
{
    Q_OBJECT
public:
    // Answer bits.
    static constexpr int RESPONSE_OK = 1;
    static constexpr int RESPONSE_YES = 1;
    static constexpr int RESPONSE_NO = 2;
    static constexpr int RESPONSE_CANCEL = 4;

    // (answer, wanted): the answer bit (int) and whether the server asked to
    // hear of it (bool); false for a question of the application's own. For a
    // command of kind "L": an empty selection text and the parameter given to
    // show().
    using Callback = std::function<void(const QVariant &answer, const QVariant &second)>;

    explicit MessageManager(QWidget *parent);

    // Shows the command: "" and "E" an error (OK), "I" information (OK), "W"
    // a warning (OK), "Q" a yes/no question, "QA" an OK/cancel question; any
    // other kind, or none, a plain OK box without icon. Title mesTitre, text
    // mesContenu.
    void show(const amf::Ptr<Serveur_Command_Content> &command, Callback callback = {},
              const QVariant &parameter = {});
    // An application question; answers as a question of no command.
    void showMessage(const QString &type, const ui::Picture &icon, const QString &title, const QString &text,
                     Callback callback = {}, const QVariant &parameter = {});

    amf::Ptr<Serveur_Command_Content> command() const { return m_command; }
    MessageBox *box() const { return m_box; }
    // The last answer bit; 0 until a button is pressed.
    int response() const { return m_response; }

private:
    void onAnswer(const MessageBoxEvent &event);

    QPointer<QWidget> m_parent;
    amf::Ptr<Serveur_Command_Content> m_command;
    Callback m_callback;
    QVariant m_parameter;
    QPointer<MessageBox> m_box;
    int m_response = 0;
    bool m_answered = false;
};
