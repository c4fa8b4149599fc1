/*
 * Exposes a scan event's code, label and colour as Qt properties, of which only the label signals
 * its changes.
 */
#pragma once

#include <QObject>
#include <QString>

#include <memory>

// One scan event: what a driver records against a parcel when scanning it.
class Anomalie : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString Code MEMBER Code)
    Q_PROPERTY(QString Libelle READ libelle WRITE setLibelle NOTIFY LibelleChanged)
    Q_PROPERTY(uint Color MEMBER Color)
public:
    // Leave parent null for an object held by AnomaliePtr, or both parent and pointer would delete
    // it.
    explicit Anomalie(const QString &code = QString(), const QString &libelle = QString(),
                      uint color = 0xFFFFFF, QObject *parent = nullptr);

    QString Code;
    uint Color;

    QString libelle() const { return m_libelle; }
    void setLibelle(const QString &libelle);

Q_SIGNALS:
    void LibelleChanged();

private:
    QString m_libelle;
};

using AnomaliePtr = std::shared_ptr<Anomalie>;
