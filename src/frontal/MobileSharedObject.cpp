/*
 * Opens named stores through one LocalStores object, either the one put in place by setStores() or
 * a default built on demand. getLocal() writes the name into the current user's list before it
 * opens the store, and deleteAll() later walks that list to clear what was opened. The list store
 * itself is opened directly, so it never appears in its own list through this code.
 */
#include "MobileSharedObject.h"

#include "RemoteClassRegistry.h"
#include "SessionIdentity.h"

#include "platform/store/LocalStore.h"
#include "platform/store/LocalStores.h"

#include <memory>

namespace {

const QString kLogin = QStringLiteral("login");
const QString kList = QStringLiteral("ac");

// Returns a reference to the pointer, so that setStores() can assign through it while stores()
// only reads it.
store::LocalStores *&installed()
{
    static store::LocalStores *stores = nullptr;
    return stores;
}

store::LocalStore *listStore()
{
    // The user code is read at each call, so a change of user changes the list at once.
    return MobileSharedObject::stores()->open(SessionIdentity::userCode() + QStringLiteral("list"));
}

} // namespace

store::LocalStores *MobileSharedObject::stores()
{
    if (store::LocalStores *stores = installed())
        return stores;
    // Built at the first call that finds nothing installed, then kept for the run: installing
    // other stores and going back to null returns this same object.
    static const std::unique_ptr<store::LocalStores> fallback = std::make_unique<store::LocalStores>(
        store::LocalStores::defaultFolder(), &RemoteClassRegistry::instance());
    return fallback.get();
}

void MobileSharedObject::setStores(store::LocalStores *stores)
{
    installed() = stores;
}

store::LocalStore *MobileSharedObject::getLocal(const QString &name)
{
    if (name != kLogin) {
        store::LocalStore *list = listStore();
        amf::ArrayPtr names = list->value(kList).toArray();
        if (!names) {
            // Absent, or not a list (a damaged store): start a new one.
            names = amf::makeArray();
            list->setValue(kList, amf::Value(names));
        }
        // The scan keeps each name once in the list, however often its store is opened.
        bool listed = false;
        for (const amf::Value &v : std::as_const(names->dense)) {
            if (v.isString() && v.toString() == name) {
                listed = true;
                break;
            }
        }
        if (!listed)
            names->dense.append(amf::Value(name));
        list->flush();
    }
    return stores()->open(name);
}

void MobileSharedObject::deleteAll()
{
    store::LocalStore *list = listStore();
    // A list that could not be read (the device refused the open) still
    // names the stores to wipe: keep it for a run that can read it.
    if (list->fileState() == store::LocalStore::FileState::Unreadable)
        return;
    if (const amf::ArrayPtr names = list->value(kList).toArray()) {
        for (const amf::Value &v : std::as_const(names->dense)) {
            if (v.isString())
                stores()->open(v.toString())->clear();
        }
        names->dense.clear();
    }
    // Comes last, since the names are needed to reach the other stores.
    list->clear();
}
