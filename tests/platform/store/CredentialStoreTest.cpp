/*
 * Checks that a remembered password goes to the credential store and to no file, and that answers
 * arrive through callbacks after the call has returned. Tests issue a request, let the event loop
 * run until the callback fills a local variable, then compare. The deferred store is driven
 * through a gate that the test opens by hand, with counters showing when the inner store is made.
 * Callbacks capture locals by reference, so a test waits for its answers before those locals go.
 */
#include "platform/credentials/DeferredCredentialStore.h"
#include "platform/credentials/KeychainCredentialStore.h"
#include "platform/credentials/MemoryCredentialStore.h"
#include "platform/store/LocalStore.h"
#include "platform/store/LocalStores.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <QCoreApplication>

#include <functional>
#include <memory>
#include <optional>

namespace {

using credentials::CredentialStore;

// Files under root that hold the text, in any of the encodings a careless
// writer would use.
QStringList filesHolding(const QString &root, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    // The size is in 16-bit units, hence the doubling; the bytes are in the machine's own order,
    // as a raw dump of a QString would be.
    const QByteArray utf16(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    // Without the padding the text matches both padded and unpadded output: the 10 bytes of
    // "S3CRET-PWD" encode to 14 characters, with "==" after them in the padded form.
    const QByteArray base64 = utf8.toBase64(QByteArray::OmitTrailingEquals);
    QStringList out;
    // Hidden and system entries are listed too, so a dot file or a file in a dot folder is scanned
    // like the others.
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = f.readAll();
        if (bytes.contains(utf8) || bytes.contains(utf16) || bytes.contains(base64))
            out << f.fileName();
    }
    return out;
}

// Sets environment variables for one test and puts them back after.
class EnvGuard
{
public:
    void set(const char *name, const QByteArray &value)
    {
        // An empty optional means the variable was not set, which differs from set but empty; the
        // destructor then unsets it rather than leaving it blank. Only the name's pointer is kept,
        // so it must outlive the guard, as a string literal does.
        m_saved.append({name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt});
        qputenv(name, value);
    }
    ~EnvGuard()
    {
        for (const auto &[name, value] : m_saved) {
            if (value)
                qputenv(name, *value);
            else
                qunsetenv(name);
        }
    }

private:
    QList<QPair<const char *, std::optional<QByteArray>>> m_saved;
};

// Runs the event loop until the callback fills the slot, for at most five seconds. On a timeout
// the result is an empty optional, which equals no value, so the caller's comparison fails instead
// of the test hanging.
template<class T>
std::optional<T> waitFor(std::optional<T> &slot)
{
    (void)QTest::qWaitFor([&] { return slot.has_value(); }, 5000);
    return slot;
}

TEST(CredentialStoreTest, RememberedPasswordReachesOnlyTheCredentialStore)
{
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    const QString password = QStringLiteral("S3CRET-PWD");
    credentials::MemoryCredentialStore keychain;
    store::LocalStores stores(data.filePath(QStringLiteral("stores")), nullptr);

    // What the login screen keeps at each attempt with remembering on.
    store::LocalStore *login = stores.open(QStringLiteral("login"));
    login->setValue(QStringLiteral("login"), amf::Value("dupont"));
    login->setValue(QStringLiteral("numeroVisuelClient"), amf::Value("C042"));
    login->setValue(QStringLiteral("saved"), amf::Value(true));
    // Flushed before the scan, so that there is a store file on the disk to look into.
    ASSERT_TRUE(login->flush());
    std::optional<CredentialStore::Result> written;
    keychain.write(QStringLiteral("password"), password, [&](CredentialStore::Result r) { written = r; });
    ASSERT_EQ(waitFor(written), CredentialStore::Result::Ok);

    EXPECT_EQ(keychain.secret(QStringLiteral("password")), password);
    EXPECT_EQ(keychain.availability(), CredentialStore::Availability::Available);
    // The scan starts at the temporary folder, above the stores. The login name went through the
    // same store, so finding it in the next check shows that an empty list here is not just a scan
    // that finds nothing.
    EXPECT_EQ(filesHolding(data.path(), password), QStringList());
    EXPECT_EQ(filesHolding(data.path(), QStringLiteral("dupont")).size(), 1) << "the scan sees what is there";

    std::optional<QString> read;
    keychain.read(QStringLiteral("password"), [&](CredentialStore::Result r, const QString &s) {
        EXPECT_EQ(r, CredentialStore::Result::Ok);
        read = s;
    });
    EXPECT_EQ(waitFor(read), password);

    // Remembering turned off: the password is erased.
    std::optional<CredentialStore::Result> removed;
    keychain.remove(QStringLiteral("password"), [&](CredentialStore::Result r) { removed = r; });
    EXPECT_EQ(waitFor(removed), CredentialStore::Result::Ok);
    EXPECT_FALSE(keychain.holds(QStringLiteral("password")));
}

TEST(CredentialStoreTest, AnswersComeAfterTheCall)
{
    credentials::MemoryCredentialStore keychain;
    bool called = false;
    keychain.write(QStringLiteral("password"), QStringLiteral("x"), [&](CredentialStore::Result) { called = true; });
    // No event loop has run since the write, so a true value here could only come from a callback
    // made inside the call.
    EXPECT_FALSE(called);
    (void)QTest::qWaitFor([&] { return called; }, 5000);
    EXPECT_TRUE(called);
}

TEST(CredentialStoreTest, WithoutAServiceRememberingIsUnavailable)
{
    credentials::MemoryCredentialStore keychain;
    keychain.setServiceAvailable(false);
    // Attached after the service is switched off and before the write, so the one signal counted
    // is the one the failed request causes.
    QSignalSpy changed(&keychain, &CredentialStore::availabilityChanged);
    std::optional<CredentialStore::Result> written;
    keychain.write(QStringLiteral("password"), QStringLiteral("pwd"), [&](CredentialStore::Result r) { written = r; });
    EXPECT_EQ(waitFor(written), CredentialStore::Result::Unavailable);
    EXPECT_TRUE(keychain.isUnavailable());
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(keychain.holds(QStringLiteral("password")));
}

// The real keychain on a machine without any keychain service (no D-Bus
// session): the request fails as unavailable and, the plain-file fallback
// being off, nothing lands in the configuration or data folders.
TEST(CredentialStoreTest, KeychainWithoutServiceWritesNoFile)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    // Declared after the folder and before the keychain: destruction runs backwards, so the
    // keychain goes first, then the variables come back, then the folder is deleted.
    EnvGuard env;
    env.set("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/trelmo-test-bus");
    env.set("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
    env.set("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
    env.set("HOME", home.path().toUtf8());

    const QString password = QStringLiteral("K3YCHAIN-PWD");
    credentials::KeychainCredentialStore keychain(QStringLiteral("trelmo-test"));
    std::optional<CredentialStore::Result> written;
    keychain.write(QStringLiteral("password"), password, [&](CredentialStore::Result r) { written = r; });
    const auto result = waitFor(written);
    // Asserted rather than expected, because the next line dereferences the optional.
    ASSERT_TRUE(result.has_value()) << "the keychain never answered";
    EXPECT_EQ(*result, CredentialStore::Result::Unavailable);
    EXPECT_TRUE(keychain.isUnavailable());
    EXPECT_EQ(filesHolding(home.path(), password), QStringList());
}

// A deferred store whose gate the test opens, counting the stores it makes.
struct GatedStore {
    // Holds the function the gate was given; calling it opens the gate. It stays empty until the
    // store first asks.
    std::function<void()> open;
    int gateAsked = 0;
    int made = 0;
    // This flag and the next are read only when the inner store is made, so a test can still
    // change them after building the struct, as long as the gate is shut.
    bool serviceAvailable = true;
    bool makesNone = false;
    // Both functions capture this, so the struct must stay where it was built. Being the last
    // member, the store is destroyed first, while the counters and flags its functions use still
    // exist.
    std::unique_ptr<credentials::DeferredCredentialStore> store = std::make_unique<credentials::DeferredCredentialStore>(
        [this]() -> CredentialStore * {
            ++made;
            if (makesNone)
                return nullptr;
            auto *inner = new credentials::MemoryCredentialStore;
            inner->setServiceAvailable(serviceAvailable);
            return inner;
        },
        [this](std::function<void()> go) {
            ++gateAsked;
            open = std::move(go);
        });
};

TEST(DeferredCredentialStoreTest, RequestsWaitForTheGateThenReachTheStoreMadeThen)
{
    GatedStore gated;
    std::optional<CredentialStore::Result> written;
    std::optional<std::pair<CredentialStore::Result, QString>> read;
    // The write and the read use the same key, so the read can return "s3cret" only if the waiting
    // requests are carried out in the order they were made.
    gated.store->write(QStringLiteral("pwd"), QStringLiteral("s3cret"), [&](CredentialStore::Result r) { written = r; });
    gated.store->read(QStringLiteral("pwd"), [&](CredentialStore::Result r, const QString &secret) {
        read = std::make_pair(r, secret);
    });
    // Gives the requests a chance to slip past the shut gate. Two are waiting, yet the gate was
    // asked once and no inner store exists.
    QCoreApplication::processEvents();
    EXPECT_EQ(gated.made, 0);
    EXPECT_EQ(gated.gateAsked, 1);
    EXPECT_FALSE(written);
    EXPECT_FALSE(read);
    EXPECT_EQ(gated.store->availability(), CredentialStore::Availability::Unknown);

    ASSERT_TRUE(gated.open);
    gated.open();
    EXPECT_EQ(gated.made, 1);
    // In the order asked, later than the call.
    ASSERT_TRUE(QTest::qWaitFor([&] { return written && read; }));
    EXPECT_EQ(*written, CredentialStore::Result::Ok);
    EXPECT_EQ(read->first, CredentialStore::Result::Ok);
    EXPECT_EQ(read->second, QStringLiteral("s3cret"));
    EXPECT_EQ(gated.store->availability(), CredentialStore::Availability::Available);

    std::optional<CredentialStore::Result> removed;
    // With the gate open, a request needs neither a new store nor another question to the gate;
    // both counters stay at 1 below.
    gated.store->remove(QStringLiteral("pwd"), [&](CredentialStore::Result r) { removed = r; });
    EXPECT_FALSE(removed);
    ASSERT_TRUE(QTest::qWaitFor([&] { return removed.has_value(); }));
    EXPECT_EQ(*removed, CredentialStore::Result::Ok);
    EXPECT_EQ(gated.made, 1);
    EXPECT_EQ(gated.gateAsked, 1);
}

TEST(DeferredCredentialStoreTest, WithoutAStoreOrAServiceEveryRequestEndsUnavailable)
{
    struct Case {
        const char *name;
        bool makesNone;
    };
    // The first case has the factory return null, the second makes a store whose service is off.
    // Callers must see the same outcome in both.
    for (const Case c : {Case{"no store made", true}, Case{"no keychain service", false}}) {
        SCOPED_TRACE(c.name);
        GatedStore gated;
        gated.makesNone = c.makesNone;
        gated.serviceAvailable = false;
        QList<CredentialStore::Result> results;
        auto note = [&](CredentialStore::Result r) { results << r; };
        gated.store->write(QStringLiteral("pwd"), QStringLiteral("s3cret"), note);
        ASSERT_TRUE(gated.open);
        gated.open();
        ASSERT_TRUE(QTest::qWaitFor([&] { return results.size() == 1; }));
        // Once the store is known to be missing, still never during the call.
        gated.store->read(QStringLiteral("pwd"), [&](CredentialStore::Result r, const QString &secret) {
            EXPECT_TRUE(secret.isEmpty());
            note(r);
        });
        gated.store->remove(QStringLiteral("pwd"), note);
        // Still only the write's answer: the two new requests have been issued but the loop has
        // not run. After it runs there are three.
        EXPECT_EQ(results.size(), 1);
        ASSERT_TRUE(QTest::qWaitFor([&] { return results.size() == 3; }));
        for (CredentialStore::Result r : std::as_const(results))
            EXPECT_EQ(r, CredentialStore::Result::Unavailable);
        EXPECT_TRUE(gated.store->isUnavailable());
    }
}

TEST(DeferredCredentialStoreTest, AStoreGoneBeforeTheGateOpensAnswersNothing)
{
    GatedStore gated;
    bool answered = false;
    gated.store->read(QStringLiteral("pwd"), [&](CredentialStore::Result, const QString &) { answered = true; });
    // The gate's function lives in the struct, not in the store, so it can still be called once
    // the store is gone. It must then make no inner store and run no waiting callback.
    gated.store.reset();
    ASSERT_TRUE(gated.open);
    gated.open();
    QCoreApplication::processEvents();
    EXPECT_FALSE(answered);
    EXPECT_EQ(gated.made, 0);
}

} // namespace
