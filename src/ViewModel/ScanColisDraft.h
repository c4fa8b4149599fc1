#pragma once

#include "frontal/BufferBase.h"
#include "platform/amf/Value.h"

#include <QString>

#include <optional>

namespace store {
class LocalStore;
}

class Mission;

// What an unfinished scan leaves on the device, so that a crash or the system
// ending the app loses no scan: the scan state of the mission (its parcels
// with their scans, and the place of the last scan), and the copy taken when
// the scan screen opened (what Cancel goes back to). One pair of stores per
// identity and mission key (the free scan has its key -1), each listed among
// the user's stores.
//
// The scan state is written at every processed code, so it is kept compact:
// one byte array of the parcels' fields, not the mission's stored form.
class ScanColisDraft : public BufferBase
{
public:
    explicit ScanColisDraft(int key);

    struct Content
    {
        QByteArray scans; // see write()
        amf::Value copy; // stored form at the opening; undefined when lost
    };

    // The scan state of a mission, and back: the parcels of `scans` (with
    // their scan events found among the configured ones, as a stored parcel
    // is read back) and the place of the last scan replace the mission's.
    // False, the mission untouched, when the bytes are not a scan state.
    static QByteArray encode(const Mission &mission);
    static bool apply(const QByteArray &scans, Mission &mission);

    QString draftStoreName() const;
    QString copyStoreName() const;

    // The draft left for this key, if any.
    std::optional<Content> load();
    // Each write replaces its store's file whole (new file, then rename).
    bool writeCopy(const amf::Value &copy);
    bool write(const Mission &mission);
    // The scan ended (validated, cancelled or left): nothing is kept.
    void remove();

private:
    store::LocalStore *draftStore();
    store::LocalStore *copyStore();

    int m_key;
    store::LocalStore *m_draft = nullptr;
    store::LocalStore *m_copy = nullptr;
};
