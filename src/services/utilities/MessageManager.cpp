/*
 * Turns a message into a MessageBox and its button press into one callback call. show() picks
 * buttons and icon from the command's kind and hands over to showMessage(), which keeps the
 * callback, opens the box, moves the manager under it and connects onAnswer(). onAnswer() maps the
 * event type to an answer bit and, for a command, tests that bit against the buttons the server
 * asked about.
 */
#include "platform/amf/Ptr.h"
#include "MessageManager.h"

#include "Ressources.h"

#include "components/MessageBox.h"
#include "events/MessageBoxEvent.h"
#include "frontal/remotevalues/Serveur_Command_Content.h"

// The widget is kept apart from the QObject parent, because showMessage() replaces that parent
// with the box while a further box still needs the widget.
MessageManager::MessageManager(QWidget *parent) : QObject(parent), m_parent(parent) { }

void MessageManager::show(const amf::Ptr<Serveur_Command_Content> &command, Callback callback,
                          const QVariant &parameter)
{
    m_command = command;
    QString type = MessageBox::MB_OK;
    ui::Picture icon;
    const QString kind = command ? command->mesType : QString();
    // Kinds compare exactly; a missing kind is none of them.
    if (!kind.isNull()) {
        if (kind.isEmpty() || kind == QLatin1String("E")) {
            icon = Ressources::IC_CANCEL;
        } else if (kind == QLatin1String("I")) {
            icon = Ressources::IC_INFO;
        } else if (kind == QLatin1String("W")) {
            icon = Ressources::IC_ALERT;
        } else if (kind == QLatin1String("Q")) {
            type = MessageBox::MB_YESNO;
            icon = Ressources::IC_HELP;
        } else if (kind == QLatin1String("QA")) {
            type = MessageBox::MB_OKCANCEL;
            icon = Ressources::IC_HELP;
        }
    }
    showMessage(type, icon, command ? command->mesTitre : QString(), command ? command->mesContenu : QString(),
                std::move(callback), parameter);
}

void MessageManager::showMessage(const QString &type, const ui::Picture &icon, const QString &title,
                                 const QString &text, Callback callback, const QVariant &parameter)
{
    m_callback = std::move(callback);
    m_parameter = parameter;
    // A box still open from an earlier call must not answer the new question, so its signals are
    // cut before m_box moves on.
    if (m_box)
        disconnect(m_box, nullptr, this, nullptr);
    m_box = MessageBox::show(m_parent, type, icon, title, text);
    m_answered = false;
    // From now on the box carries this question.
    setParent(m_box);
    connect(m_box, &MessageBox::messageBoxEvent, this, &MessageManager::onAnswer);
}

void MessageManager::onAnswer(const MessageBoxEvent &event)
{
    if (m_answered)
        return;
    const QString t = event.type();
    if (t == MessageBoxEvent::MESSAGEBOX_OK || t == MessageBoxEvent::MESSAGEBOX_YES)
        m_response = RESPONSE_OK;
    else if (t == MessageBoxEvent::MESSAGEBOX_NO)
        m_response = RESPONSE_NO;
    else if (t == MessageBoxEvent::MESSAGEBOX_CANCEL)
        m_response = RESPONSE_CANCEL;
    else
        return;
    m_answered = true;
    if (m_box)
        disconnect(m_box, nullptr, this, nullptr);
    if (!m_callback)
        return;
    // Called last: the callback may do anything, this manager's end included.
    const Callback callback = m_callback;
    if (!m_command) {
        callback(m_response, false);
    } else if (m_command->mesType == QLatin1String("L")) {
        callback(QString(QLatin1String("")), m_parameter);
    } else {
        // A bit test: with mesCallbackButtons 5 (OK and cancel), cancel gives 5 & 4 = 4, so true,
        // and no gives 5 & 2 = 0, so false.
        const bool wanted = (m_command->mesCallbackButtons & m_response) == m_response;
        callback(m_response, wanted);
    }
}
