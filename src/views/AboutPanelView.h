#pragma once

#include "platform/ui/View.h"

#include <QString>

class QPushButton;
class QTextBrowser;
class QWidget;

namespace ui {
class KeyDownEvent;
}

// One fixed rich text, by edition, in two modes: "information" (about,
// opened from the menu: read and go back) and "firstConnection" (the
// conditions of use, opened at login with {"disclaime": true}: accept, which
// the server records, or refuse, which ends the session). In the conditions
// mode the Back key does nothing: the user has to choose.
class AboutPanelView : public ui::View
{
    Q_OBJECT
public:
    static const QString htmlTextAsHTML; // SaaS edition
    static const QString htmlTextAsHTMLV14; // V14 and Local editions

    explicit AboutPanelView(QWidget *parent = nullptr);
    ~AboutPanelView() override;

    // "information" or "firstConnection".
    QString currentState() const { return m_state; }

    // The text of the build's edition.
    static QString textConditionUsage();

    QPushButton *accepterButton() const { return m_accepter; }
    QPushButton *refuserButton() const { return m_refuser; }
    QPushButton *backButton() const { return m_back; }
    QTextBrowser *richTxt() const { return m_richTxt; }

private:
    void onActivated();
    void chooseMode();
    void onAccepterClick();
    void onRefuserClick();
    void onKeyDown(ui::KeyDownEvent *event);

    QString m_state = QStringLiteral("information");
    bool m_modeChosen = false;
    bool m_listening = false;
    QTextBrowser *m_richTxt;
    QWidget *m_actionButtons;
    QPushButton *m_accepter;
    QPushButton *m_refuser;
    QPushButton *m_back;
};
