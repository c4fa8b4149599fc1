/*
 * Stores a scan event and announces changes of its label.
 */
#include "Anomalie.h"

Anomalie::Anomalie(const QString &code, const QString &libelle, uint color, QObject *parent)
    : QObject(parent)
    , Code(code)
    , Color(color)
    , m_libelle(libelle)
{
}

void Anomalie::setLibelle(const QString &libelle)
{
    if (libelle == m_libelle)
        return;
    // Stored before the signal, so slots read the new label.
    m_libelle = libelle;
    Q_EMIT LibelleChanged();
}
