#pragma once

#include "platform/amf/Ptr.h"
#include <QMetaType>
#include <QObject>
#include <QPointer>

#include <memory>

class Serveur_Selection_Multiple_Config;

// The data a record form pushes the multiple-selection picker with: the form
// (a SelectionMultipleOwner, kept alive under the picker) and the filled
// configuration.
struct SelectionMultipleRequest
{
    QPointer<QObject> fiche;
    amf::Ptr<Serveur_Selection_Multiple_Config> config;
};

Q_DECLARE_METATYPE(SelectionMultipleRequest)
