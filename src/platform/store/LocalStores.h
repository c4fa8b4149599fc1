#pragma once

#include <QObject>
#include <QString>

#include <memory>
#include <unordered_map>

namespace amf {
class ClassRegistry;
}

namespace store {

class LocalStore;

// The named stores of one folder: one LocalStore per name for the manager's
// life, each kept in a file of its own. Records are written with their class
// alias from the registry, so that a record read back keeps its class.
//
// Store names come from server texts and typed input; fileNameFor() maps them
// injectively onto names that stay inside the folder.
class LocalStores : public QObject
{
    Q_OBJECT
public:
    // registry: may be null (records then read back as generic objects); it
    // must outlive the manager.
    LocalStores(const QString &folder, const amf::ClassRegistry *registry, QObject *parent = nullptr);
    ~LocalStores() override;

    // The application's folder: "stores" under the application data location.
    static QString defaultFolder();

    // The store of that name, read from the device the first time; never null,
    // owned by the manager.
    LocalStore *open(const QString &name);

    QString folder() const { return m_folder; }
    const amf::ClassRegistry *registry() const { return m_registry; }

    // Every byte of the UTF-8 name outside [a-z0-9_-] becomes "%" and two
    // upper-case hex digits (upper-case letters too, so that names differing
    // only in case stay apart on case-insensitive file systems), a lone
    // surrogate (a name that is no valid UTF-16) "%u" and its four hex
    // digits, then ".store" is appended. Over-long results keep a readable
    // head and a SHA-256 of the whole name.
    static QString fileNameFor(const QString &name);

Q_SIGNALS:
    // A store file whose bytes were found bad was renamed to setAsidePath (or,
    // when setAsidePath is empty, could not even be renamed and is left
    // untouched).
    void fileSetAside(const QString &storeName, const QString &setAsidePath, const QString &reason);
    // A store file could not be opened or read; it is left as it is and the
    // store is not written in this run.
    void fileUnreadable(const QString &storeName, const QString &reason);
    void flushFailed(const QString &storeName, const QString &reason);

private:
    friend class LocalStore;
    // Makes the folder, readable by the user only.
    bool ensureFolder();

    QString m_folder;
    bool m_folderReady = false;
    const amf::ClassRegistry *m_registry;
    std::unordered_map<QString, std::unique_ptr<LocalStore>> m_stores;
};

} // namespace store
