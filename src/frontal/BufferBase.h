#pragma once

#include <QString>

// Base of the device caches (lists, forms, mission pool). It holds no state;
// it gives each cache the prefix of its store names, so that every edition,
// user code and client number has stores of its own.
class BufferBase
{
public:
    virtual ~BufferBase();

protected:
    BufferBase() = default;

    // The edition, "-", the user code, "-", the client number, "-"; worked out
    // afresh at each call from the session identity.
    QString identity() const;
};
