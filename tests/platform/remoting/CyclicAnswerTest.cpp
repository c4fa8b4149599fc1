/*
 * Checks that answers whose objects refer back to themselves can be encoded, decoded and released
 * without staying in memory. A hand-built cyclic value goes through a packet or through a test
 * gateway and a service, comes back as a decoded result, and is then let go. The fixture compares
 * the count of watched containers with zero around each test, so a test must have dropped its
 * values by the time its body returns. One test also measures the heap, and another holds on to a
 * fragment of a result.
 */
#include "platform/amf/Amf3Format.h"
#include "platform/amf/Codec.h"
#include "platform/amf/Object.h"
#include "platform/remoting/AmfPacket.h"
#include "platform/remoting/Messages.h"
#include "platform/remoting/RemoteService.h"
#include "support/LiveHeap.h"
#include "support/TestGateway.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

using namespace remoting;

namespace {

// An answer with an object that holds itself, and two objects that hold
// each other inside a list. Built by hand, so its cycles are broken by hand.
struct CyclicResult
{
    // The value becomes a list of two entries: the object holding itself, then an inner list of a
    // and b. expectCyclicShape() and the test that keeps a part of the result reach into it by
    // these positions, so a change of order here must be followed there.
    CyclicResult()
    {
        auto self = amf::make<amf::GenericObject>(QStringLiteral("t.Self"));
        self->appendExtraMember(QStringLiteral("me"), amf::Value(self));
        auto a = amf::make<amf::GenericObject>(QStringLiteral("t.Pair"));
        auto b = amf::make<amf::GenericObject>(QStringLiteral("t.Pair"));
        a->appendExtraMember(QStringLiteral("other"), amf::Value(b));
        b->appendExtraMember(QStringLiteral("other"), amf::Value(a));
        a->appendExtraMember(QStringLiteral("name"), amf::Value("a"));
        b->appendExtraMember(QStringLiteral("name"), amf::Value("b"));
        value = amf::Value(amf::makeList({amf::Value(self), amf::Value(amf::makeList({amf::Value(a), amf::Value(b)}))}));
    }
    // The objects hold each other, so dropping value alone would not release them. Without this
    // call the container count would not be back at zero in TearDown().
    ~CyclicResult() { amf::breakCycles(value); }
    amf::Value value;
};

// What the decoded result must be: the same shape, the cycles in place.
void expectCyclicShape(const amf::Value &result)
{
    // The ASSERT macros return from this helper only, so a caller goes on after a failure here.
    // They guard the pointers and indexes that the following lines use.
    const amf::Array *list = result.arrayData();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->dense.size(), 2);
    const amf::Object *self = list->dense.at(0).objectData();
    ASSERT_TRUE(self);
    // Pointers are compared, not contents: a decoder that made a second, equal object in place of
    // the reference would fail here.
    EXPECT_EQ(self->extraMember(QStringLiteral("me")).objectData(), self);
    const amf::Array *pair = list->dense.at(1).arrayData();
    ASSERT_TRUE(pair);
    ASSERT_EQ(pair->dense.size(), 2);
    const amf::Object *a = pair->dense.at(0).objectData();
    const amf::Object *b = pair->dense.at(1).objectData();
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->extraMember(QStringLiteral("other")).objectData(), b);
    EXPECT_EQ(b->extraMember(QStringLiteral("other")).objectData(), a);
}

class CyclicAnswerTest : public ::testing::Test
{
protected:
    // Starting from zero means that containers left by an earlier test are reported before this
    // one runs, and not blamed on it.
    void SetUp() override { ASSERT_EQ(amf::detail::watchedContainerCount(), 0); }
    void TearDown() override { EXPECT_EQ(amf::detail::watchedContainerCount(), 0); }
};

TEST_F(CyclicAnswerTest, ManyAnswersLetGoLeaveTheHeapFlat)
{
    const QString messageId = QStringLiteral("6D1C1D48-3E6A-4B9A-9C8E-1F2A3B4C5D6E");
    QByteArray bytes;
    {
        // The block leaves nothing but the bytes. The packet goes first and the result last, being
        // declared first, so its cycles are broken once the packet no longer needs them. What is
        // counted afterwards comes from decoding.
        const CyclicResult result;
        AmfPacket answer;
        answer.bodies.append({QStringLiteral("/1/onResult"), QStringLiteral("null"),
                              amf::Value(messages::acknowledgeMessage(messageId, result.value, QStringLiteral("C1")))});
        bytes = answer.encode();
    }
    ASSERT_FALSE(bytes.isEmpty());

    // Each run decodes a fresh packet, takes the outcome and drops both on return. A failed ASSERT
    // leaves only the lambda, not the test.
    const auto decodeAndLetGo = [&](bool check) {
        std::optional<AmfPacket> packet = AmfPacket::decode(bytes);
        ASSERT_TRUE(packet);
        const messages::Outcome outcome = messages::outcomeOf(*packet, QStringLiteral("/1"), messageId);
        ASSERT_TRUE(outcome.ok);
        if (check)
            expectCyclicShape(outcome.result);
    };
    // The allocator's own pools settle first.
    for (int i = 0; i < 100; ++i)
        decodeAndLetGo(i == 0);
    // The count must be zero before the heap is measured, or the first reading would already
    // include cycles that are still held.
    ASSERT_EQ(amf::detail::watchedContainerCount(), 0);

    const std::size_t before = liveHeapBytes();
    for (int i = 0; i < 10000; ++i)
        decodeAndLetGo(false);
    // The margin of 65,536 bytes spread over 10,000 rounds is about 6.5 bytes a round, so even 7
    // bytes lost each time, 70,000 in all, would fail. Adding the margin to the earlier reading,
    // and not subtracting the readings, keeps the unsigned numbers from wrapping when the heap has
    // shrunk.
    const std::size_t after = liveHeapBytes();
    // One answer kept each time would be some 10,000 times its size.
    EXPECT_LT(after, before + 64 * 1024) << before << " bytes before, " << after << " after";
}

TEST_F(CyclicAnswerTest, Amf0ObjectHoldingItselfGoesWithItsPacket)
{
    // Version 0, no header, one body: an AMF 0 object whose member "me" is a
    // reference to the object itself, and a text.
    const QByteArray bytes = QByteArray::fromHex("0000" "0000" "0001"
                                                 "000b2f312f6f6e526573756c74" "00046e756c6c" "ffffffff"
                                                 "03" "00026d65" "070000" "00046e616d65" "020001" "61" "000009");
    std::optional<AmfPacket> packet = AmfPacket::decode(bytes);
    ASSERT_TRUE(packet);
    ASSERT_EQ(packet->bodies.size(), 1);
    amf::Value body = packet->bodies.at(0).value;
    ASSERT_TRUE(body.isObject());
    EXPECT_EQ(body.objectData()->extraMember(QStringLiteral("me")), body);
    EXPECT_EQ(body.objectData()->extraMember(QStringLiteral("name")).toString(), "a");
    // The body taken above must keep the object alive without its packet, hence a count above
    // zero. Once body is cleared nothing outside the cycle refers to the object, and TearDown()
    // checks that it has gone.
    packet.reset();
    EXPECT_GT(amf::detail::watchedContainerCount(), 0);
    body = amf::Value();
}

TEST_F(CyclicAnswerTest, CallerKeepsPartOfTheResultWithoutBreakingAnything)
{
    const CyclicResult result;
    TestGateway gateway;
    gateway.answer(QStringLiteral("cycles"), result.value);
    amf::Value keptPair;
    bool answered = false;
    {
        // The inner scope ends the service before the checks, so that what remains of the answer
        // is what keptPair holds.
        RemoteService service(Channel{QStringLiteral("dynaChan"), gateway.url(), 0}, QStringLiteral("fluorine"),
                              QStringLiteral("Test.Service"), nullptr);
        service.call(
            QStringLiteral("cycles"), {},
            [&](const amf::Value &v) {
                answered = true;
                expectCyclicShape(v);
                // Takes a, the first entry of the inner list. Its partner b is reachable only
                // through a's own member from here on.
                keptPair = v.arrayData()->dense.at(1).arrayData()->dense.at(0);
            },
            [&](const Fault &) { answered = true; });
        // Both callbacks set the flag, so a fault ends the wait at once too. It is then caught
        // below, where keptPair is no object.
        ASSERT_TRUE(QTest::qWaitFor([&] { return answered; }, 5000));
    }
    // Deferred deletions are delivered here explicitly, since the test does not return to an event
    // loop. The second pass is for deletions that the first may itself have scheduled.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The rest of the answer is gone; the kept object and its partner stay.
    ASSERT_TRUE(keptPair.isObject());
    // Going from a to b and back to a shows that releasing the rest of the answer did not cut a
    // cycle that is still in use.
    const amf::Value other = keptPair.objectData()->extraMember(QStringLiteral("other"));
    ASSERT_TRUE(other.isObject());
    EXPECT_EQ(other.objectData()->extraMember(QStringLiteral("name")).toString(), "b");
    EXPECT_EQ(other.objectData()->extraMember(QStringLiteral("other")), keptPair);
    gateway.clearScript(QStringLiteral("cycles"));
}

} // namespace
