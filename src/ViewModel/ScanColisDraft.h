#pragma once

#include "frontal/BufferBase.h"
#include "platform/amf/Value.h"

#include <QString>

#include <optional>

namespace store {
class LocalStore;
}

// What an unfinished scan leaves on the device, so that a crash or the system
// ending the app loses no scan: the mission as last scanned, and the copy
// taken when the scan screen opened (what Cancel goes back to). One pair of
// stores per identity and mission key (the free scan has its key -1), each
// listed among the user's stores.
class ScanColisDraft : public BufferBase
{
public:
    explicit ScanColisDraft(int key);

    struct Content
    {
        amf::Value mission; // stored form as last scanned
        amf::Value copy; // stored form at the opening; undefined when lost
    };

    QString draftStoreName() const;
    QString copyStoreName() const;

    // The draft left for this key, if any.
    std::optional<Content> load();
    // Each write replaces its store's file whole (new file, then rename).
    bool writeCopy(const amf::Value &copy);
    bool write(const amf::Value &mission);
    // The scan ended (validated, cancelled or left): nothing is kept.
    void remove();

private:
    store::LocalStore *draftStore();
    store::LocalStore *copyStore();

    int m_key;
    store::LocalStore *m_draft = nullptr;
    store::LocalStore *m_copy = nullptr;
};
