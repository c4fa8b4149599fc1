#pragma once

#include <QString>

// The text that every failed login attempt reports. A TAB, not a blank,
// stands after its first word; the login screen compares failures with it.
class MessageLabel
{
public:
    MessageLabel() = delete;

    static QString CONNECTERROR()
    {
        return QStringLiteral("Impossible\tde se connecter. Veuillez vérifier que votre connexion internet "
                              "fonctionne.");
    }
};
