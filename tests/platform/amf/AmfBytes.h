#pragma once

#include <QByteArray>

#include <cstdint>

// Hand-made AMF 3 bytes for the decoder's tests.
namespace amfbytes {

// Bytes from hex digits; spaces may group them.
inline QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// The variable-length 29-bit integer, as the wire writes it.
inline QByteArray u29(std::uint32_t v)
{
    QByteArray out;
    if (v < 0x80) {
        out += char(v);
    } else if (v < 0x4000) {
        out += char(v >> 7 | 0x80);
        out += char(v & 0x7F);
    } else if (v < 0x200000) {
        out += char(v >> 14 | 0x80);
        out += char((v >> 7 & 0x7F) | 0x80);
        out += char(v & 0x7F);
    } else {
        out += char(v >> 22 | 0x80);
        out += char((v >> 15 & 0x7F) | 0x80);
        out += char((v >> 8 & 0x7F) | 0x80);
        out += char(v & 0xFF);
    }
    return out;
}

} // namespace amfbytes
