#pragma once

#include "Anomalie.h"

#include "platform/amf/Value.h"

#include <QObject>
#include <QString>

#include <memory>

// One parcel of a mission: its barcode and grouping code, and once scanned the
// scan event, the time, the comment and the place of the scan.
class Colis : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString CodeColis READ CodeColis WRITE setCodeColis NOTIFY CodeColisChanged)
    Q_PROPERTY(QString CodeRegroupement READ CodeRegroupement WRITE setCodeRegroupement NOTIFY CodeRegroupementChanged)
    Q_PROPERTY(QString CodeAnomalie READ CodeAnomalie WRITE setCodeAnomalie NOTIFY CodeAnomalieChanged)
public:
    explicit Colis(double missionKey = -1);

    int CleColis = 0; // given by the server; 0 for a parcel made on the device
    double CleMission; // integral value
    QString Commentaire = QStringLiteral("");
    QString DateFlashage; // "DD/MM/YYYY JJ:NN"; none until scanned
    double GPSLatitude; // NaN: no value
    double GPSLongitude;

    QString CodeColis() const { return m_codeColis; }
    void setCodeColis(const QString &code);
    QString CodeRegroupement() const { return m_codeRegroupement; }
    void setCodeRegroupement(const QString &code);
    // Written from the held event by PrepareSerialisation().
    QString CodeAnomalie() const { return m_codeAnomalie; }
    void setCodeAnomalie(const QString &code);

    // The scan event; none while the parcel is not scanned.
    AnomaliePtr AnomalieEvt() const { return m_anomalie; }
    bool isScanned() const { return m_anomalie != nullptr; }

    // With an event: scanned now, here, with the comment. Without: unscanned
    // (no date, no comment, position 0, 0).
    void Scan(const AnomaliePtr &event, const QString &comment = QString());
    void PrepareSerialisation();
    // From a stored parcel or a decoded "Colis" element. The event is the last
    // configured one with the parcel's code; a code that the configuration no
    // longer lists keeps the parcel scanned with an event of that code (its
    // label the code), so that no scan is lost through a configuration change.
    void readColisFromObject(const amf::Value &record);

    QString FormattedDateFlashage() const;

    // The stored form: an anonymous object with the parcel's fields.
    amf::Value toStored() const;
    // The XML text sent to the server, root "Colis" (after PrepareSerialisation()).
    QString toXml() const;

    // A fingerprint of the stored form.
    size_t contentHash(size_t seed) const;

    // Counts every change made through the parcel's operations.
    quint64 revision() const { return m_revision; }

Q_SIGNALS:
    void CodeColisChanged();
    void CodeRegroupementChanged();
    void CodeAnomalieChanged();

private:
    QString m_codeColis = QStringLiteral("");
    QString m_codeRegroupement = QStringLiteral("");
    QString m_codeAnomalie = QStringLiteral("");
    AnomaliePtr m_anomalie;
    quint64 m_revision = 0;
};

using ColisPtr = std::shared_ptr<Colis>;
