#pragma once

#include <QString>

#include <cstddef>

namespace amf::fuzz {

// One fuzz input: decodes it as an AMF 3 value and as a remoting envelope;
// whichever decodes is encoded, decoded again and encoded again, which must
// give the same bytes. Returns what went
// wrong, empty when everything held (a clean decode error is fine) and every
// graph decoded, cycles included, was freed with its last holder. Used by
// the libFuzzer target and by the test that replays the corpus.
QString runInput(const char *data, std::size_t size);

} // namespace amf::fuzz
