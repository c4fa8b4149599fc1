#pragma once

#include "platform/amf/Ptr.h"
#include "BufferBase.h"

#include <QString>

#include <memory>

class Serveur_Suivi_Content;

// The device's store of list contents, one store per list program for the
// logged-in user. The proxy asks it before each list request; nothing in the
// application writes it, so a look-up finds nothing and only records the
// store's name in the user's list of stores (which the user's wipe clears).
class SuiviBuffer : public BufferBase
{
public:
    static inline const QString KEY = QStringLiteral("suiviContent");

    // Made on first use, kept for the run; the first call also makes the
    // proxy ask it before each list request.
    static SuiviBuffer *instance();

    // The store name of a program: identity, "_offline_suivi_", the program
    // as the request names it.
    QString storeName(const QString &program) const;

    // A copy of the content kept for the program, made through the codec so
    // that it shares nothing with the store; none when the store holds none
    // or holds something that is not a list content.
    amf::Ptr<Serveur_Suivi_Content> loadData(const QString &program);

private:
    SuiviBuffer() = default;
};
