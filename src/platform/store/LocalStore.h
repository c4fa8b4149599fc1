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
        SetAside, // the file could not be read; it was renamed to setAsidePath()
        Unreadable, // the file could not be read nor renamed: flush() refuses to overwrite it
    };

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
    // and errorString() says why.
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
