#pragma once

#include "platform/amf/Ptr.h"
#include <QMetaType>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

class Serveur_Suivi_Content;

// What a record form hands back when it is popped: the list content of its
// last validation answer (none when there was none) and whether it was the
// search form of a list.
struct FicheReturnObject
{
    amf::Ptr<Serveur_Suivi_Content> suiviReturn;
    bool isRecherche = false;

    // Reads a returned object: a FicheReturnObject, or a map with the keys
    // suiviReturn (a list content, as a record or an AMF value) and
    // isRecherche. Anything else, or a suiviReturn that is no list content,
    // gives none. `ok` says whether the object was a form's return at all.
    static FicheReturnObject fromVariant(const QVariant &returned, bool *ok = nullptr);
    QVariant toVariant() const { return QVariant::fromValue(*this); }
};

// The callbacks a list hands to the record forms it opens: the form of a row
// process gets the rows of its validation answer (and its search flag), the
// search form the record id of its validated search.
using SuiviUpdateCallback = std::function<void(const amf::Ptr<Serveur_Suivi_Content> &, bool)>;
using SuiviSearchCallback = std::function<void(const QString &)>;

Q_DECLARE_METATYPE(FicheReturnObject)
Q_DECLARE_METATYPE(SuiviUpdateCallback)
Q_DECLARE_METATYPE(SuiviSearchCallback)
