/*
 * Joins edition, user code and client number into a prefix such as "V14-ab-12-" for store names.
 */
#include "BufferBase.h"

#include "SessionIdentity.h"
#include "TrelmoMobiliteConstants.h"

BufferBase::~BufferBase() = default;

QString BufferBase::identity() const
{
    const QChar dash = QLatin1Char('-');
    return TrelmoMobiliteConstants::VERSION() + dash + SessionIdentity::userCode() + dash
        + SessionIdentity::numclient() + dash;
}
