#pragma once

#include <QString>

// Fixed interface texts.
class TrelmoLocalisation
{
public:
    TrelmoLocalisation() = default;

    const QString PROCESSING = QStringLiteral("Traitement");
    const QString PROCESSING_SIGNATURE = QStringLiteral("Traitement de la signature...");

    // The legal notice the login screen may show.
    QString footerInformation() const { return m_footerInformation; }

private:
    QString m_footerInformation =
        QStringLiteral("Trelmo Mobilit\u00e9 est un logiciel d\u00e9velopp\u00e9 par Trelmo Logistique.");
};
