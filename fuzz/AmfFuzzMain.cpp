#include "AmfFuzzEntry.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

// For runs of hours: freed memory waits in a small quarantine, and the
// allocation stacks kept for reports are short (deeply nested inputs make
// new ones without end). The sanitizer's defaults grow past libFuzzer's
// memory limit within a quarter of an hour. ASAN_OPTIONS still overrides.
extern "C" const char *__asan_default_options()
{
    return "quarantine_size_mb=16:malloc_context_size=10";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString failure = amf::fuzz::runInput(reinterpret_cast<const char *>(data), size);
    if (!failure.isEmpty()) {
        std::fprintf(stderr, "amf_fuzz: %s\n", failure.toUtf8().constData());
        std::abort();
    }
    return 0;
}
