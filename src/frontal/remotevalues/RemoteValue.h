#pragma once

#include "platform/amf/Record.h"

#include <memory>

// Helpers that the remote value records share.
namespace remotevalues {

// Assigns each field of `fields` from `source` to `target`: texts, numbers and
// Booleans by value, collections and byte arrays by reference.
inline void copyFields(amf::Record &target, const amf::Record &source, const amf::FieldTable &fields)
{
    for (const amf::Field &field : fields.fields())
        field.set(target, field.get(source));
}

// A variant's setter of a nested member: the member is made on first use and
// then overwritten from `given`, so it keeps its identity; `given` itself is
// never stored. An absent `given` leaves the member absent.
template<class Variant, class Base>
void setNested(amf::Ptr<Variant> &member, const amf::Ptr<Base> &given)
{
    if (!given) {
        member.reset();
        return;
    }
    if (member.get() == given.get())
        return;
    if (!member)
        member = amf::make<Variant>();
    member->copy(*given);
}

} // namespace remotevalues
