#include "AmfFuzzEntry.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString failure = amf::fuzz::runInput(reinterpret_cast<const char *>(data), size);
    if (!failure.isEmpty()) {
        std::fprintf(stderr, "amf_fuzz: %s\n", failure.toUtf8().constData());
        std::abort();
    }
    return 0;
}
