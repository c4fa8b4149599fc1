/*
 * Checks how a decoded packet is turned into the outcome of one call, either a result or a fault.
 * Helpers build packets and send them through encoding and decoding, so the values under test have
 * the form they take after transport. A table then runs many kinds of answer through the same call
 * and compares the outcome as text. A last test reads the client id from the message that the
 * outcome carries.
 */
#include "platform/amf/Ptr.h"
#include "ValueText.h"

#include "platform/remoting/AmfPacket.h"
#include "platform/remoting/Messages.h"

#include <gtest/gtest.h>

using namespace remoting;

namespace {

// Spaces let the bytes be written in groups. QByteArray::fromHex() skips characters that are not
// hex digits, so a typing error gives other bytes, not an error.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// An answer of one body, gone through bytes as a gateway would send it.
AmfPacket answer(const QString &target, const amf::Value &value)
{
    AmfPacket packet;
    packet.bodies.append({target, QStringLiteral("null"), value});
    auto decoded = AmfPacket::decode(packet.encode());
    // An ASSERT can't be used in a function that returns a value. If decoding fails, the failure
    // is recorded and an empty packet goes back, so the caller has no empty optional to look into.
    EXPECT_TRUE(decoded);
    return decoded.value_or(AmfPacket());
}

// Builds a message with just the given members, for answers that leave out what the messages::
// builders would fill in. An empty class name gives the plain status object.
amf::Value message(const QString &className, QList<QPair<QString, amf::Value>> members)
{
    auto m = amf::make<amf::GenericObject>(className);
    m->setExtraMemberList(std::move(members));
    // The count is read from the object because members was moved from on the line above. All the
    // members are counted as sealed: four for the status object, none for the acknowledgement
    // without members.
    m->setSealedCount(int(m->extraMemberList().size()));
    return amf::Value(m);
}

// The compact acknowledgement "DSK": body 'ok', correlation id "ID".
AmfPacket compactAcknowledgement()
{
    // These bytes are written out and not encoded, so the test of the compact form does not depend
    // on the encoder. Bytes that don't decode are handled as in answer().
    const QByteArray bytes = hex("0003 0000 0001") + hex("000B") + "/1/onResult" + hex("0004") + "null"
                             + hex("FFFFFFFF 11 0A 07 07 44534B 01 06 05 6F6B 01 06 05 4944 00");
    auto decoded = AmfPacket::decode(bytes);
    EXPECT_TRUE(decoded);
    return decoded.value_or(AmfPacket());
}

TEST(MessagesOutcome, ReadsResultsAndFaultsAsGatewaysSendThem)
{
    // Each part has its own text, so parts that were swapped would show in the joined string.
    Fault full;
    full.faultCode = "Server.Processing";
    full.faultString = "Echec";
    full.faultDetail = "at line 3";
    full.extendedData = amf::Value("extra");
    full.rootCause = amf::Value("cause");

    // The rows fix how the kind of outcome is chosen. An error message is a fault even under
    // onResult, and anything under onStatus is a fault even if it is a plain string. An
    // acknowledgement with another correlation id is refused, while one without any id is
    // accepted. The packets are built while this array is initialised, so a decoding failure is
    // reported without the name of its row.
    const struct
    {
        const char *name;
        AmfPacket packet;
        QString messageId;
        bool ok;
        QString result; // ok: the result's text; otherwise "code|string|detail|extendedData|rootCause"
    } cases[] = {
        {"acknowledgement", answer("/1/onResult", amf::Value(messages::acknowledgeMessage("ID", amf::Value(5), "C"))),
         "ID", true, "int:5"},
        {"compact acknowledgement", compactAcknowledgement(), "ID", true, "'ok'"},
        {"compact acknowledgement of another message", compactAcknowledgement(), "OTHER", false,
         "Client.Error.BadReply|Bad reply|The answer belongs to another message|undefined|undefined"},
        {"acknowledgement with only a body",
         answer("/1/onResult", message(messages::acknowledgeMessageClass(), {{"body", amf::Value("b")}})), "ID", true,
         "'b'"},
        {"acknowledgement without members", answer("/1/onResult", message(messages::acknowledgeMessageClass(), {})),
         "ID", true, "null"},
        {"bare AMF 0 string", answer("/1/onResult", amf::Value("text")), "ID", true, "'text'"},
        {"bare AMF 0 number", answer("/1/onResult", amf::Value(2.5)), "ID", true, "2.5"},
        {"bare AMF 0 strict array", answer("/1/onResult", amf::Value(amf::makeArray({amf::Value(true)}))), "ID",
         true, "[true]"},
        {"error message", answer("/1/onStatus", amf::Value(messages::errorMessage("ID", full))), "ID", false,
         "Server.Processing|Echec|at line 3|'extra'|'cause'"},
        {"error message with only a fault string",
         answer("/1/onStatus", message(messages::errorMessageClass(), {{"faultString", amf::Value("seul")}})), "ID",
         false, "|seul||undefined|undefined"},
        {"error message under onResult", answer("/1/onResult", amf::Value(messages::errorMessage("ID", full))), "ID",
         false, "Server.Processing|Echec|at line 3|'extra'|'cause'"},
        // The AMF 0 status object of older gateways: level, code, description, details.
        {"AMF 0 status object",
         answer("/1/onStatus", message(QString(), {{"level", amf::Value("error")},
                                                    {"code", amf::Value("Server.Processing")},
                                                    {"description", amf::Value("Echec")},
                                                    {"details", amf::Value("at line 3")}})),
         "ID", false, "Server.Processing|Echec|at line 3|undefined|undefined"},
        {"status that is not a message", answer("/1/onStatus", amf::Value("boom")), "ID", false,
         "Server.Error|Server error|boom|undefined|undefined"},
        {"nothing for this call", answer("/2/onResult", amf::Value(1)), "ID", false,
         "Client.Error.BadReply|Bad reply|The answer holds nothing for /1|undefined|undefined"},
    };
    // The rows are all asked for call /1, which is why the packet addressed to /2 holds nothing
    // for it. EXPECT is used throughout so that one failing row does not hide the rest.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const messages::Outcome outcome = messages::outcomeOf(c.packet, QStringLiteral("/1"), c.messageId);
        EXPECT_EQ(outcome.ok, c.ok);
        // The branch follows the expected kind, not the actual one, so a wrong kind is reported by
        // both checks.
        if (c.ok) {
            EXPECT_EQ(valueText(outcome.result), c.result);
        } else {
            const Fault &f = outcome.fault;
            // Joining the five parts shows the whole fault in one message. With only a fault
            // string the text is "|seul||undefined|undefined": empty code, the string, empty
            // detail, and two values that were never set.
            EXPECT_EQ(QStringList({f.faultCode, f.faultString, f.faultDetail, valueText(f.extendedData),
                                   valueText(f.rootCause)})
                          .join('|'),
                      c.result);
        }
    }
}

// The answer has a null body and still counts as a success. The client id is not part of the
// result, so the outcome has to hand on the message itself, with its header and its clientId
// member.
TEST(MessagesOutcome, AcknowledgementOfThePingCarriesTheClientId)
{
    const AmfPacket packet = answer(
        "/1/onResult",
        amf::Value(messages::acknowledgeMessage("P", amf::Value::null(), "CLIENT", {{"DSId", amf::Value("CLIENT")}})));
    const messages::Outcome outcome = messages::outcomeOf(packet, QStringLiteral("/1"), QStringLiteral("P"));
    ASSERT_TRUE(outcome.ok);
    EXPECT_EQ(messages::text(messages::header(outcome.message, "DSId")), "CLIENT");
    EXPECT_EQ(messages::text(messages::member(outcome.message, "clientId")), "CLIENT");
}

} // namespace
