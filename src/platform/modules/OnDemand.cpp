/*
 * Keeps one table for the process, from module name to implementation, and loads a module's
 * library when its name is not there yet. Registration objects fill the table through add();
 * entry() looks there first, then loads the library and looks again.
 */
#include "OnDemand.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QLibrary>
#include <QMutex>
#include <QSet>
#include <QtDebug>

namespace modules {

namespace {

struct Registry {
    QMutex mutex;
    QHash<QByteArray, void *> entries;
    QSet<QByteArray> failed; // tried once, not loaded
};

Registry &registry()
{
    // Made on first use, because registrations may run during static initialization, before other
    // statics of this file are ready.
    static Registry value;
    return value;
}

} // namespace

void OnDemand::add(const char *name, void *implementation)
{
    Registry &r = registry();
    QMutexLocker lock(&r.mutex);
    r.entries.insert(QByteArray(name), implementation);
}

void *OnDemand::find(const char *name)
{
    Registry &r = registry();
    QMutexLocker lock(&r.mutex);
    return r.entries.value(QByteArray(name));
}

void *OnDemand::entry(const char *name, Anchor)
{
    if (void *found = find(name))
        return found;
    Registry &r = registry();
    {
        QMutexLocker lock(&r.mutex);
        if (r.failed.contains(QByteArray(name)))
            return nullptr;
    }
    // Loading runs the library's registration.
    const QString dir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
    // The mutex must be free here: loading calls add(), which locks it, and a QMutex is not
    // recursive. The library stays loaded when this QLibrary goes out of scope, as the registered
    // pointer needs.
    QLibrary library(QDir(dir).filePath(QStringLiteral("lib%1.so").arg(QLatin1String(name))));
    if (!library.load()) {
        qWarning("Cannot load %s: %s", name, qPrintable(library.errorString()));
    } else if (void *loaded = find(name)) {
        return loaded;
    } else {
        qWarning("%s holds no implementation of its piece", name);
    }
    QMutexLocker lock(&r.mutex);
    // Later calls return null without trying again.
    r.failed.insert(QByteArray(name));
    return nullptr;
}

} // namespace modules
