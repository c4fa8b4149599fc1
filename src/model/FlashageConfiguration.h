#pragma once

#include "Anomalie.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

// The scanning module's settings, as the server switches it on and sets it up
// at login, and its list of scan events.
class FlashageConfiguration : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString Libelle READ libelle WRITE setLibelle NOTIFY LibelleChanged)
public:
    explicit FlashageConfiguration(QObject *parent = nullptr);

    bool Actif = false;
    QString SendMode;
    QString ReceiveMode;
    QString AttachedSuivi;
    int ConditionVisibiliteCode = 0;
    bool HideMissionAScanner = false;
    int DelayBeforeSending = 15; // minutes
    int DelayDistanceBeforeSending = 200; // metres
    QList<AnomaliePtr> AnomalieList;

    QString libelle() const { return m_libelle; }
    void setLibelle(const QString &libelle);

    // Takes the settings from the decoded `ModuleColisage` element: a map of
    // its child elements, whose values are texts, numbers, Booleans, maps or
    // lists of those. When the element switches the module off, only the
    // event list changes (it is emptied).
    void LoadObjectConfiguration(const QVariant &record);

Q_SIGNALS:
    void LibelleChanged();

private:
    QString m_libelle = QStringLiteral("Flashage Libre");
};
