/*
 * Tests the named stores of a session and the list that records which ones a user has opened.
 * Opening through getLocal adds the name to the current user's list, and deleteAll walks that list
 * to decide what to empty; stores opened directly on LocalStores stay outside it. The current user
 * comes from the process-wide SessionIdentity, so a login must come before the stores are used.
 * Reopening over the same folder separates what is on the device from what is merely in memory.
 */
#include "frontal/MobileSharedObject.h"
#include "frontal/RemoteClassRegistry.h"
#include "frontal/RemoteObjectFactory.h"
#include "frontal/SessionIdentity.h"
#include "frontal/remotevalues/Pair.h"
#include "platform/store/LocalStore.h"
#include "platform/store/LocalStores.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

class MobileSharedObjectTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        reopen();
        login(QStringLiteral("U"), QStringLiteral("C"));
    }
    void TearDown() override
    {
        // Withdrawn before the stores member is destroyed, since the static pointer would
        // otherwise outlive them.
        MobileSharedObject::setStores(nullptr);
        SessionIdentity::setUserCode(QString());
        SessionIdentity::setNumclient(QString());
    }

    // As after a restart of the application.
    void reopen()
    {
        // The pointer is cleared before the assignment below destroys the old stores, so it does
        // not refer to them in between.
        MobileSharedObject::setStores(nullptr);
        stores = std::make_unique<store::LocalStores>(dir.filePath(QStringLiteral("stores")),
                                                      &RemoteClassRegistry::instance());
        MobileSharedObject::setStores(stores.get());
    }
    static void login(const QString &user, const QString &client)
    {
        SessionIdentity::setUserCode(user);
        SessionIdentity::setNumclient(client);
    }
    // Reads the list kept under the user's code plus "list", such as "Ulist" for U. It opens the
    // store directly, because getLocal would add the list's own name to the list. A missing or
    // unreadable list gives an empty result.
    QStringList listed(const QString &user)
    {
        QStringList out;
        if (const amf::ArrayPtr ac = stores->open(user + QStringLiteral("list"))->value(QStringLiteral("ac")).toArray()) {
            for (const amf::Value &v : ac->dense)
                out << v.toString();
        }
        return out;
    }
    // Writes one value and flushes it, so that a file exists and the value survives a reopen. A
    // failed flush marks the test as failed but leaves this helper alone, not the calling test.
    static void put(store::LocalStore *s, const char *key = "k")
    {
        s->setValue(QString::fromLatin1(key), amf::Value("v"));
        ASSERT_TRUE(s->flush());
    }

    // Declared before the stores so that the folder is removed after they are destroyed.
    QTemporaryDir dir;
    std::unique_ptr<store::LocalStores> stores;
};

TEST_F(MobileSharedObjectTest, EachNameIsListedOnceAndLoginNever)
{
    store::LocalStore *menu = MobileSharedObject::getLocal(QStringLiteral("menu"));
    // A second request for a name returns the same store object, so pointers held by different
    // callers see the same values.
    EXPECT_EQ(MobileSharedObject::getLocal(QStringLiteral("menu")), menu);
    MobileSharedObject::getLocal(QStringLiteral("login"));
    MobileSharedObject::getLocal(QStringLiteral("SaaS-U-C-MissionPool"));
    MobileSharedObject::getLocal(QStringLiteral("menu"));
    // Names stand in the order of their first opening: menu was asked for three times and appears
    // once, and login is absent.
    EXPECT_EQ(listed(QStringLiteral("U")), (QStringList{QStringLiteral("menu"), QStringLiteral("SaaS-U-C-MissionPool")}));

    // The list is on the device at once.
    reopen();
    EXPECT_EQ(listed(QStringLiteral("U")), (QStringList{QStringLiteral("menu"), QStringLiteral("SaaS-U-C-MissionPool")}));
}

TEST_F(MobileSharedObjectTest, DeleteAllEmptiesTheListedStoresOnly)
{
    // Three kinds of store are filled: two listed ones, login, which is opened the same way but
    // never listed, and two opened directly, which the list does not know.
    put(MobileSharedObject::getLocal(QStringLiteral("menu")));
    put(MobileSharedObject::getLocal(QStringLiteral("SaaS-U-C-_offline_suivi_clt_sv")));
    put(MobileSharedObject::getLocal(QStringLiteral("login")));
    put(stores->open(QStringLiteral("config")));
    put(stores->open(QStringLiteral("configContexte_C")));

    MobileSharedObject::deleteAll();

    EXPECT_TRUE(stores->open(QStringLiteral("menu"))->isEmpty());
    EXPECT_TRUE(stores->open(QStringLiteral("SaaS-U-C-_offline_suivi_clt_sv"))->isEmpty());
    EXPECT_TRUE(stores->open(QStringLiteral("Ulist"))->isEmpty());
    // The wipe must hold on the device too, so the same checks are made on freshly read stores.
    reopen();
    EXPECT_TRUE(stores->open(QStringLiteral("menu"))->isEmpty());
    // The list's key itself is gone, not just emptied.
    EXPECT_FALSE(stores->open(QStringLiteral("Ulist"))->contains(QStringLiteral("ac")));
    for (const char *kept : {"login", "config", "configContexte_C"})
        EXPECT_TRUE(stores->open(QString::fromLatin1(kept))->contains(QStringLiteral("k"))) << kept;
}

TEST_F(MobileSharedObjectTest, DeleteAllWithoutListLeavesNoListStore)
{
    // With no list for the user, the wipe must not create a file while looking for one.
    MobileSharedObject::deleteAll();
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("stores"))).entryList(QDir::Files), QStringList());
}

TEST_F(MobileSharedObjectTest, UsersKeepTheirOwnLists)
{
    put(MobileSharedObject::getLocal(QStringLiteral("SaaS-U-C-MissionPool")));
    login(QStringLiteral("V"), QStringLiteral("C"));
    put(MobileSharedObject::getLocal(QStringLiteral("SaaS-V-C-MissionPool")));
    EXPECT_EQ(listed(QStringLiteral("V")), QStringList{QStringLiteral("SaaS-V-C-MissionPool")});

    // V is logged in, so the wipe follows V's list; U's store and U's list must come through
    // untouched.
    MobileSharedObject::deleteAll();
    EXPECT_TRUE(stores->open(QStringLiteral("SaaS-V-C-MissionPool"))->isEmpty());
    EXPECT_FALSE(stores->open(QStringLiteral("SaaS-U-C-MissionPool"))->isEmpty());
    EXPECT_EQ(listed(QStringLiteral("U")), QStringList{QStringLiteral("SaaS-U-C-MissionPool")});
}

TEST_F(MobileSharedObjectTest, NamesFromOutsideStayInTheFolder)
{
    // The list's name is built from the user code, here "../..list", so it is as able to point out
    // of the folder as the store names are.
    login(QStringLiteral("../.."), QStringLiteral("/"));
    put(MobileSharedObject::getLocal(QStringLiteral("../x")));
    put(MobileSharedObject::getLocal(QStringLiteral("/")));
    QStringList everywhere;
    // The search starts one level above the stores folder, where "../x" would land. Hidden files
    // are included because a list written there would be called "..list", which starts with a dot.
    QDirIterator it(dir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        everywhere << QFileInfo(it.next()).absolutePath();
    EXPECT_EQ(everywhere.size(), 3) << "two stores and the list";
    for (const QString &folder : everywhere)
        EXPECT_EQ(folder, QFileInfo(dir.filePath(QStringLiteral("stores"))).absoluteFilePath());
    // The list keeps the names as they were asked for, not the form used for their files.
    EXPECT_EQ(listed(QStringLiteral("../..")), (QStringList{QStringLiteral("../x"), QStringLiteral("/")}));
}

TEST_F(MobileSharedObjectTest, DamagedListIsStartedAfresh)
{
    store::LocalStore *list = stores->open(QStringLiteral("Ulist"));
    // A number stands where the list of names belongs. The next opening replaces it with a new
    // list instead of failing.
    list->setValue(QStringLiteral("ac"), amf::Value(12));
    MobileSharedObject::getLocal(QStringLiteral("menu"));
    EXPECT_EQ(listed(QStringLiteral("U")), QStringList{QStringLiteral("menu")});
}

TEST_F(MobileSharedObjectTest, AListThatCouldNotBeReadIsKeptByTheWipe)
{
    put(MobileSharedObject::getLocal(QStringLiteral("menu")));
    const QString listPath = stores->open(QStringLiteral("Ulist"))->filePath();
    // The device refuses the list's file in this run (a link in its place).
    const QString real = dir.filePath(QStringLiteral("list.copy"));
    // The real list is moved aside and a link to it takes its place, so its contents stay intact
    // while the store refuses to read them. The reopen that follows is needed because the store
    // already open has read the file.
    ASSERT_TRUE(QFile::rename(listPath, real));
    ASSERT_TRUE(QFile::link(real, listPath));
    reopen();
    ASSERT_EQ(stores->open(QStringLiteral("Ulist"))->fileState(), store::LocalStore::FileState::Unreadable);

    // Without a readable list the wipe cannot tell which stores belong to the user. It then leaves
    // both the menu store and the link as they are, so the names are not lost while their stores
    // remain.
    MobileSharedObject::deleteAll();
    EXPECT_TRUE(QFileInfo(listPath).isSymLink());
    EXPECT_TRUE(stores->open(QStringLiteral("menu"))->contains(QStringLiteral("k")));
    EXPECT_TRUE(QFile::exists(real));
}

TEST_F(MobileSharedObjectTest, StoredPairReTypesThroughTheFactory)
{
    auto pair = RemoteObjectFactory::pair();
    pair->type = QStringLiteral("Mission");
    pair->cle = QStringLiteral("4711");
    pair->valeur = QStringLiteral("<Mission/>");
    store::LocalStore *pool = MobileSharedObject::getLocal(QStringLiteral("SaaS-U-C-MissionPool"));
    pool->setValue(QStringLiteral("MissionPool"), amf::Value(amf::makeList({amf::Value(pair)})));
    ASSERT_TRUE(pool->flush());

    // Read back from the file, the value has to be given its class again by the registry passed to
    // LocalStores.
    reopen();
    const amf::ArrayPtr back =
        MobileSharedObject::getLocal(QStringLiteral("SaaS-U-C-MissionPool"))->value(QStringLiteral("MissionPool")).toArray();
    ASSERT_TRUE(back && back->dense.size() == 1);
    const auto typed = RemoteObjectFactory::pair(back->dense.at(0));
    ASSERT_TRUE(typed) << "the record came back as another class";
    // Compares the actual classes, which is stricter than a cast: a class merely derived from the
    // expected one would not match.
    EXPECT_EQ(typeid(*typed), typeid(*pair));
    EXPECT_EQ(typed->type, QStringLiteral("Mission"));
    EXPECT_EQ(typed->cle, QStringLiteral("4711"));
    EXPECT_EQ(typed->valeur, QStringLiteral("<Mission/>"));
}

} // namespace
