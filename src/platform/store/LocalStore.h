#pragma once

#include "../amf/Value.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace store {

class LocalStores;

// One named persistent key-value store. Values live in memory as amf::Value
// and reach the device only on flush(), which replaces the file atomically.
// Reference values (arrays, objects) are shared with the caller: changing an
// array read from the store changes the store, as on the platform; flush to
// keep it. Interface thread only.
class LocalStore
{
public:
    // What opening found on the device.
    enum class FileState {
        None, // no file yet: an empty store
        Loaded, // the file was read
        SetAside, // its bytes were read and found bad; it was renamed to setAsidePath()
        // The file could not be opened or read (no file descriptor left,
        // permission, a folder or a link in its place, an I/O error), or it
        // was bad and could not be renamed: it is left untouched, the store
        // starts empty for this run and flush() refuses to overwrite it.
        Unreadable,
    };

    // A store file above this size is refused without being read, and a
    // flush that would write one is refused.
    static constexpr qint64 kMaxFileBytes = 32 * 1024 * 1024;
    // Nesting that a stored value may have (arrays, objects, lists count as
    // the reader counts them); a flush that holds a deeper value is refused,
    // so that what is written can always be read back.
    static constexpr int kMaxValueDepth = 128;

    LocalStore(const LocalStore &) = delete;
    LocalStore &operator=(const LocalStore &) = delete;

    QString name() const { return m_name; }
    QString filePath() const { return m_filePath; }

    bool contains(const QString &key) const;
    // Undefined when the key was never written.
    amf::Value value(const QString &key) const;
    void setValue(const QString &key, const amf::Value &value);
    bool remove(const QString &key);
    // In the order in which the keys were first written.
    QStringList keys() const;
    bool isEmpty() const { return m_entries.isEmpty(); }

    // Writes every key to the device (write a new file, then replace). On
    // failure the previous file stays as it was, the values stay in memory
    // and errorString() says why (a full disk is named as such).
    bool flush();
    // Erases every key, in memory and on the device.
    bool clear();

    FileState fileState() const { return m_fileState; }
    QString setAsidePath() const { return m_setAsidePath; }
    QString errorString() const { return m_error; }

private:
    friend class LocalStores;
    LocalStore(LocalStores *owner, QString name, QString filePath);
    void load();
    void removeStaleTemporaries() const;
    bool setAside();
    qsizetype indexOf(const QString &key) const;

    LocalStores *m_owner;
    QString m_name;
    QString m_filePath;
    QList<QPair<QString, amf::Value>> m_entries;
    FileState m_fileState = FileState::None;
    QString m_setAsidePath;
    QString m_error;
};

} // namespace store
