#pragma once

#include "platform/amf/Ptr.h"
#include <memory>

class Serveur_Fiche_Content;

// What the multiple-selection picker needs of the record form that opened
// it: a place to hand the form content of the closing answer.
class SelectionMultipleOwner
{
public:
    virtual ~SelectionMultipleOwner() = default;
    virtual void onUpdate(const amf::Ptr<Serveur_Fiche_Content> &content) = 0;
};
