#pragma once

#include "BufferBase.h"

#include "model/Mission.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

namespace store {
class LocalStore;
}

// The device store of the mission pool: one store per edition, user and client
// number (the cache prefix followed by "MissionPool"), key "MissionPool"
// holding the pool's missions in their stored form, in pool order, each
// mission's stored form encoded on its own (AMF 3), so that a save encodes
// again only what changed.
class MissionsBuffer : public BufferBase
{
public:
    static inline const QString KEY = QStringLiteral("MissionPool");

    // The pool as last saved or loaded.
    QList<MissionPtr> BufferedMissionPool;

    // The store name of the session's present identity.
    QString storeName() const;

    // Writes the missions (already prepared) under the key and flushes at once:
    // a new file replaces the old one, so a crash leaves the previous save or
    // this one, never a mix. listed: the store is opened through the user's
    // list of stores (the owner is the logged-in user).
    bool save(const QString &storeName, const QList<MissionPtr> &missions, bool listed, QString *error = nullptr);

    // The stored missions, rebuilt; none when the store holds no pool. A store
    // file that could not be read has been set aside by the store layer:
    // unreadable is then set and the result is none.
    std::optional<QList<MissionPtr>> load(const QString &storeName, bool *unreadable = nullptr,
                                          QString *error = nullptr);

    // Whether the store still holds a pool (a wipe of the user's stores
    // removes it).
    bool holdsPool(const QString &storeName) const;

private:
    static store::LocalStore *open(const QString &storeName, bool listed);

    QSet<QString> m_reported;

    // Each mission's stored form as encoded at the last save or load, by its
    // fingerprint: a save encodes again only the missions that changed.
    struct Encoded
    {
        size_t hash;
        QByteArray bytes;
    };
    QHash<const Mission *, Encoded> m_encoded;
};
