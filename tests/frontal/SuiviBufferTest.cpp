/*
 * Checks the offline store of list contents: how its name is formed, that a lookup enters the name
 * in the user's list of stores, and what counts as kept content. The tests use the buffer directly
 * and also through the proxy, which answers from the store when it finds content there and
 * otherwise sends the request to the gateway. The fixture sets the user to U1 and the client to
 * C1, because both are part of the store names.
 */
#include "platform/amf/Ptr.h"
#include "frontal/SuiviBuffer.h"

#include "frontal/SessionIdentity.h"
#include "frontal/remotevalues/Client_Suivi_Config.h"
#include "frontal/remotevalues/Serveur_Suivi_Content.h"
#include "views/ScreensFixture.h"

namespace {

class SuiviBufferTest : public screens::ScreenTest
{
protected:
    void SetUp() override
    {
        // The base is set up first and torn down last, so the session codes are changed only while
        // it is in place.
        ScreenTest::SetUp();
        // The session codes are static and outlive the test, so the old ones are kept for
        // TearDown().
        savedUser = SessionIdentity::userCode();
        savedClient = SessionIdentity::numclient();
        SessionIdentity::setUserCode(QStringLiteral("U1"));
        SessionIdentity::setNumclient(QStringLiteral("C1"));
    }
    void TearDown() override
    {
        SessionIdentity::setUserCode(savedUser);
        SessionIdentity::setNumclient(savedClient);
        ScreenTest::TearDown();
    }

    QStringList listedStores() const
    {
        QStringList names;
        // The list lives under the key "ac" in a store named after the user code, here "U1list".
        // If the value is not a list, the result is empty.
        if (const auto list = stores->open(QStringLiteral("U1list"))->value(QStringLiteral("ac")).toArray()) {
            for (const amf::Value &v : list->dense)
                names.append(v.toString());
        }
        return names;
    }

    amf::Ptr<Client_Suivi_Config> request(const QString &program)
    {
        auto config = RemoteObjectFactory::client_suivi_config();
        config->sProg = program;
        return config;
    }

    QString savedUser;
    QString savedClient;
};

TEST_F(SuiviBufferTest, LookupRecordsTheStoreOnceAndTheRequestGoesOut)
{
    SuiviBuffer *buffer = SuiviBuffer::instance();
    const QString name = buffer->storeName(QStringLiteral("Otv_N"));
    // Edition, user, client, a fixed part and the program are joined in this order:
    // "SaaS-U1-C1-_offline_suivi_Otv_N" for the SaaS edition.
    EXPECT_EQ(name, TrelmoMobiliteConstants::VERSION() + QStringLiteral("-U1-C1-_offline_suivi_Otv_N"));

    auto answer = RemoteObjectFactory::serveur_suivi_content();
    answer->titre = QStringLiteral("Ordres");
    gateway.answer(QStringLiteral("suiviGetSuivi"), amf::Value(amf::ObjectPtr(answer)));
    int answers = 0;
    // Nothing is kept for this program, so both lookups miss and both requests go out. The second
    // lookup must not list the name again.
    for (int i = 0; i < 2; ++i)
        AMFProxy::instance()->suivi_GetSuivi(request(QStringLiteral("Otv_N")),
                                             [&answers](const amf::Ptr<Serveur_Suivi_Content> &) { ++answers; });
    WAIT_UNTIL(answers == 2);
    EXPECT_EQ(gateway.calls(QStringLiteral("suiviGetSuivi")).size(), 2);
    EXPECT_EQ(listedStores().count(name), 1);
}

TEST_F(SuiviBufferTest, KeptContentIsACopyAndAnythingElseIsAMiss)
{
    SuiviBuffer *buffer = SuiviBuffer::instance();
    store::LocalStore *s = MobileSharedObject::getLocal(buffer->storeName(QStringLiteral("p/../x")));
    // Odd program names stay inside the stores' folder.
    EXPECT_TRUE(QFileInfo(s->filePath()).absolutePath().startsWith(stores->folder()));

    auto kept = RemoteObjectFactory::serveur_suivi_content();
    kept->titre = QStringLiteral("Hors ligne");
    s->setValue(SuiviBuffer::KEY, amf::Value(amf::ObjectPtr(kept)));
    const auto copy = buffer->loadData(QStringLiteral("p/../x"));
    ASSERT_TRUE(copy);
    // The caller gets its own object, so changing it leaves the kept content as it was.
    EXPECT_NE(copy.get(), kept.get());
    EXPECT_EQ(copy->titre, QStringLiteral("Hors ligne"));

    // The proxy answers from the store and sends nothing.
    amf::Ptr<Serveur_Suivi_Content> got;
    // The program name must be the one used for the store above, since the lookup goes by it.
    AMFProxy::instance()->suivi_GetSuivi(request(QStringLiteral("p/../x")),
                                         [&got](const amf::Ptr<Serveur_Suivi_Content> &c) { got = c; });
    EXPECT_FALSE(got); // never during the call
    // The answer arrives through the event loop even though no network is involved, so callers
    // meet the same order as with a real request.
    WAIT_UNTIL(got);
    EXPECT_EQ(got->titre, QStringLiteral("Hors ligne"));
    EXPECT_TRUE(gateway.calls(QStringLiteral("suiviGetSuivi")).isEmpty());

    // A text, an array, a null and a record of another class: none of them is list content, so
    // each is treated as if nothing were kept.
    for (const amf::Value &bad : {amf::Value(QStringLiteral("texte")), amf::Value(amf::makeArray()), amf::Value::null(),
                                  amf::Value(amf::ObjectPtr(RemoteObjectFactory::client_suivi_config()))}) {
        s->setValue(SuiviBuffer::KEY, bad);
        EXPECT_FALSE(buffer->loadData(QStringLiteral("p/../x")));
    }
    // Emptied so that later tests do not find this entry.
    s->clear();
}

} // namespace
