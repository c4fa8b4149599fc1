#pragma once

#include <QString>

namespace store {
class LocalStore;
class LocalStores;
}

// Opens the device's named stores and keeps, per user code, the list of the
// stores opened for that user (store userCode + "list", key "ac"), so that the
// configuration screen can wipe them all at once. Stores that must survive
// the wipe ("login", "config", "configContexte_" + client number) are opened
// directly through stores()->open().
class MobileSharedObject
{
public:
    MobileSharedObject() = delete;

    // The store of that name, made empty when new. Unless the name is "login",
    // records it first in the logged-in user's list (flushed at every call).
    static store::LocalStore *getLocal(const QString &name);

    // Clears every store in the logged-in user's list, then the list store;
    // nothing when the list store could not be read in this run.
    static void deleteAll();

    // The device's stores. By default the application data folder, with the
    // edition's record classes; tests put others in place. Not owned; null
    // goes back to the default.
    static store::LocalStores *stores();
    static void setStores(store::LocalStores *stores);
};
