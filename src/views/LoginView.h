#pragma once

#include "platform/amf/Ptr.h"
#include "frontal/TrelmoTextInput.h"
#include "platform/ui/View.h"

#include <QString>

#include <memory>

class Client_Connexion;
class Serveur_Connexion_Result;
class QLabel;
class QPushButton;

// The first screen: user, password and client number, remembered on the
// device (the password only in the protected credential store), automatic
// login once per run, and the commands of the login answer.
class LoginView : public ui::View
{
    Q_OBJECT
public:
    explicit LoginView(QWidget *parent = nullptr);
    ~LoginView() override;

    TrelmoTextInput *login() const { return m_login; }
    TrelmoTextInput *pwd() const { return m_pwd; }
    TrelmoTextInput *societe() const { return m_societe; }
    QPushButton *connectButton() const { return m_connectButton; }
    QPushButton *quitButton() const { return m_quitButton; }
    // Says when remembering the password is not possible on this device.
    QLabel *availabilityLabel() const { return m_availabilityLabel; }

    // The connect button's action.
    void startLogin();

    // Shown on every system but iOS.
    static bool isCloseVisible();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void onActivated();
    void afterPasswordRead();
    void connectWith(bool silentRetry);
    amf::Ptr<Client_Connexion> makeRequest() const;
    void onAnswer(const amf::Ptr<Serveur_Connexion_Result> &answer);
    void onConnectionFailure(const QString &text);
    void loginFailure(const QString &text);
    void handleCommands(const amf::Ptr<Serveur_Connexion_Result> &answer, bool hasUser);
    void showBox(const QString &title, const QString &text);
    void showRememberingUnavailable();
    bool rememberingOn() const;
    void rememberAcceptedPassword();

    TrelmoTextInput *m_login;
    TrelmoTextInput *m_pwd;
    TrelmoTextInput *m_societe;
    QPushButton *m_connectButton;
    QPushButton *m_quitButton;
    QLabel *m_titleSkProg;
    QLabel *m_availabilityLabel;
    QLabel *m_lblMentionsLegales;
    QLabel *m_lblVersionNumber;
    int m_silentRetries = 0;
    bool m_retryUnderWay = false; // the silent retry's answer or failure is awaited
    QString m_sentPassword; // of the attempt under way, until the server accepts it
};
