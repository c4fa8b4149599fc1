/*
 * Checks that the prefix is worked out from the session identity at each call, not fixed when the
 * buffer is built. The identity is shared by the whole process, so the test empties it again at
 * the end.
 */
#include "TrelmoMobiliteConstants.h"
#include "frontal/BufferBase.h"
#include "frontal/SessionIdentity.h"

#include <gtest/gtest.h>

namespace {

class ProbeBuffer : public BufferBase
{
public:
    QString prefix() const { return identity(); }
};

TEST(BufferBaseTest, PrefixFollowsTheSessionIdentity)
{
    ProbeBuffer buffer;
    SessionIdentity::setUserCode(QStringLiteral("U"));
    SessionIdentity::setNumclient(QStringLiteral("C"));
    EXPECT_EQ(buffer.prefix(), TrelmoMobiliteConstants::VERSION() + QStringLiteral("-U-C-"));
    // The check above holds for any edition; this one pins the literal text for one.
    if (TrelmoMobiliteConstants::VERSION() == QLatin1String("SaaS")) {
        EXPECT_EQ(buffer.prefix(), QStringLiteral("SaaS-U-C-"));
    }

    // Another login: the same cache object names other stores.
    SessionIdentity::setUserCode(QStringLiteral("dupont"));
    SessionIdentity::setNumclient(QStringLiteral("C042"));
    EXPECT_EQ(buffer.prefix(), TrelmoMobiliteConstants::VERSION() + QStringLiteral("-dupont-C042-"));

    SessionIdentity::setUserCode(QString());
    SessionIdentity::setNumclient(QString());
}

} // namespace
