#pragma once

#include <QImage>
#include <QString>

// The signature popup's message: confirmed with the picture built, or
// closed without confirmation.
class SignatureEvent
{
public:
    static inline const QString SIGNATUREVALIDATE = QStringLiteral("SignatureValidate");
    static inline const QString SIGNATURECANCEL = QStringLiteral("SignatureCancel");

    explicit SignatureEvent(QString type, QImage signature = {}, QString signataire = QStringLiteral(""))
        : m_type(std::move(type)), m_signature(std::move(signature)), m_signataire(std::move(signataire))
    {
    }

    QString type() const { return m_type; }
    // Null for a cancel.
    QImage lstSignature() const { return m_signature; }
    // The signer's name as typed, "" when not given.
    QString Signataire() const { return m_signataire; }

private:
    QString m_type;
    QImage m_signature;
    QString m_signataire;
};
