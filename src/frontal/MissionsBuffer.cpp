/*
 * Keeps a pool of missions on the device and rebuilds it, encoding each mission as its own byte
 * array inside one stored array. save() and load() share m_encoded, a cache keyed by mission
 * address and checked by content hash, so bytes made or read in one call serve the next save. Both
 * also replace BufferedMissionPool, whose pointers keep the missions alive while their addresses
 * serve as keys.
 */
#include "MissionsBuffer.h"

#include "MobileSharedObject.h"

#include "platform/amf/Codec.h"
#include "platform/store/LocalStore.h"
#include "platform/store/LocalStores.h"

QString MissionsBuffer::storeName() const
{
    return identity() + QStringLiteral("MissionPool");
}

store::LocalStore *MissionsBuffer::open(const QString &storeName, bool listed)
{
    return listed ? MobileSharedObject::getLocal(storeName) : MobileSharedObject::stores()->open(storeName);
}

bool MissionsBuffer::save(const QString &storeName, const QList<MissionPtr> &missions, bool listed, QString *error)
{
    // Taken over before the write, so the buffered pool is the new one even when the flush fails
    // and false is returned.
    BufferedMissionPool = missions;
    auto list = amf::makeArray();
    list->dense.reserve(missions.size());
    QHash<const Mission *, Encoded> encoded;
    encoded.reserve(missions.size());
    for (const MissionPtr &m : missions) {
        // Cached bytes are reused only when both the address and the hash match; a mission edited
        // in place keeps its address but gets a new hash and is encoded again.
        const size_t hash = m->contentHash();
        auto it = m_encoded.constFind(m.get());
        Encoded e = it != m_encoded.cend() && it->hash == hash ? *it : Encoded{hash, amf::encodeAmf3(m->toStored())};
        list->dense.append(amf::Value(e.bytes));
        encoded.insert(m.get(), std::move(e));
    }
    // Replacing the whole map drops the entries of missions that have left the pool.
    m_encoded = std::move(encoded);
    store::LocalStore *s = open(storeName, listed);
    s->setValue(KEY, amf::Value(list));
    if (s->flush())
        return true;
    if (error)
        *error = s->errorString();
    return false;
}

std::optional<QList<MissionPtr>> MissionsBuffer::load(const QString &storeName, bool *unreadable, QString *error)
{
    store::LocalStore *s = open(storeName, true);
    // Reported once per store: a later load finds what was kept since.
    const bool setAside = (s->fileState() == store::LocalStore::FileState::SetAside
                           || s->fileState() == store::LocalStore::FileState::Unreadable)
        && !m_reported.contains(s->filePath());
    if (setAside)
        m_reported.insert(s->filePath());
    if (unreadable)
        *unreadable = setAside;
    if (setAside && error)
        *error = s->errorString();
    const amf::ArrayPtr list = s->value(KEY).toArray();
    // An empty stored array is not this case: it gives an empty list. On this return the buffered
    // pool and the cache stay as they were.
    if (!list)
        return std::nullopt;
    QList<MissionPtr> missions;
    missions.reserve(list->dense.size());
    m_encoded.clear();
    for (const amf::Value &entry : std::as_const(list->dense)) {
        amf::Value record = entry;
        // An entry stored as a plain record instead of bytes is read directly and not cached, so
        // the next save encodes it.
        if (entry.isByteArray()) {
            const std::optional<amf::Value> decoded = amf::decodeAmf3(entry.toByteArray());
            if (!decoded)
                continue; // cannot be: the store's checksum held
            record = *decoded;
        }
        if (!record.isObject() && !record.isArray())
            continue; // not a mission: nothing to rebuild from it
        auto m = std::make_shared<Mission>();
        m->ReadMissionFromObject(record);
        if (entry.isByteArray()) {
            // Must come before contentHash(): save() hashes prepared missions, and the two hashes
            // have to be comparable.
            m->prepareSerialisation();
            m_encoded.insert(m.get(), Encoded{m->contentHash(), entry.toByteArray()});
        }
        missions.append(m);
    }
    BufferedMissionPool = missions;
    return missions;
}

bool MissionsBuffer::holdsPool(const QString &storeName) const
{
    return MobileSharedObject::stores()->open(storeName)->contains(KEY);
}
