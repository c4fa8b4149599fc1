#include "AmfBytes.h"
#include "PeakAddressSpace.h"

#include "platform/amf/ClassRegistry.h"
#include "platform/amf/Codec.h"

#include <gtest/gtest.h>

#include <sys/mman.h>

using namespace amf;

namespace {

using amfbytes::hex;
using amfbytes::u29;

constexpr qsizetype MiB = 1 << 20;

// Levels made by `level(bytesLeft)` until `levels`, then `tail`, padded to
// 1 MiB so that every count a level claims is checked against what is left.
QByteArray hostile(int levels, const std::function<QByteArray(qsizetype)> &level, const QByteArray &tail)
{
    QByteArray bytes;
    for (int i = 0; i < levels; ++i)
        bytes += level(MiB - bytes.size());
    bytes += tail;
    bytes.append(MiB - bytes.size(), '\x01');
    return bytes;
}

TEST(CodecLimits, HostileCountsReserveNoMoreThanTheInputCanFill)
{
    const std::uint32_t huge = (1u << 28) - 1; // the largest count a U29 can claim
    const auto nearlyAll = [](qsizetype left) { return std::uint32_t(left - 64); };
    const struct
    {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"arrays of 2^28 items", hostile(50, [&](qsizetype) { return hex("09") + u29(huge << 1 | 1) + hex("01"); }, {})},
        {"arrays, each claiming the bytes left", hostile(200, [&](qsizetype left) {
             return hex("09") + u29(nearlyAll(left) << 1 | 1) + hex("01");
         }, hex("FF"))},
        {"object vectors, each claiming the bytes left", hostile(200, [&](qsizetype left) {
             return hex("10") + u29(nearlyAll(left) << 1 | 1) + hex("00 01");
         }, hex("FF"))},
        {"dictionaries, each claiming half the bytes left", hostile(200, [&](qsizetype left) {
             return hex("11") + u29(nearlyAll(left) / 2 << 1 | 1) + hex("00");
         }, hex("FF"))},
        {"int vectors of 2^28 items", hostile(1, [&](qsizetype) { return hex("0D") + u29(huge << 1 | 1) + hex("00"); }, {})},
        {"traits of 2^25 sealed members", hostile(1, [&](qsizetype) {
             return hex("0A") + u29(((1u << 25) - 1) << 4 | 3) + hex("01");
         }, {})},
    };
    const QByteArray small = hex("09 05 01 04 01 04 02");
    const long smallGrowth = peakAddressSpaceGrowthKiB([&] { (void)decodeAmf3(small); });
    ASSERT_GE(smallGrowth, 0) << "no peak address space figure";
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(c.bytes.size(), MiB);
        QString error;
        EXPECT_FALSE(decodeAmf3(c.bytes, {}, &error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_FALSE(error.contains(QLatin1String("memory"))) << error.toStdString();
        // Refused from the counts, not after reserving them: the peak stays
        // within a few MiB of a small input's, however deep the claims go.
        const long growth = peakAddressSpaceGrowthKiB([&] { (void)decodeAmf3(c.bytes); });
        ASSERT_GE(growth, 0);
        EXPECT_LE(growth, smallGrowth + 64 * 1024) << growth << " KiB";
    }
}

// Address space for a text, bytes or XML of 2^28 units that is never
// touched: the encoder must refuse them from their size alone.
class Untouched
{
public:
    explicit Untouched(size_t bytes)
        : m_size(bytes)
        , m_data(mmap(nullptr, bytes, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0))
    {}
    ~Untouched()
    {
        if (m_data != MAP_FAILED)
            munmap(m_data, m_size);
    }
    bool ok() const { return m_data != MAP_FAILED; }
    const char *data() const { return static_cast<const char *>(m_data); }

private:
    size_t m_size;
    void *m_data;
};

TEST(CodecLimits, EncoderRefusesWhatAmf3CannotCarryAndWritesNothing)
{
    const qsizetype units = qsizetype(1) << 28;
    Untouched memory(size_t(units) * 2);
    ASSERT_TRUE(memory.ok());
    const QString text = QString::fromRawData(reinterpret_cast<const QChar *>(memory.data()), units);
    const QByteArray bytes = QByteArray::fromRawData(memory.data(), units);
    auto holder = amf::make<GenericObject>();
    holder->setDynamic(true);
    holder->setExtraMember(QStringLiteral("note"), Value(text));
    const struct
    {
        const char *name;
        Value value;
    } cases[] = {
        {"text", Value(text)},
        {"byte array", Value(bytes)},
        {"XML", Value::xml(text)},
        {"XML document", Value::xmlDocument(text)},
        {"text inside an object", Value(holder)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QString error;
        EXPECT_TRUE(encodeAmf3(c.value, {}, &error).isEmpty());
        EXPECT_TRUE(error.contains(QLatin1String("limit"))) << error.toStdString();
        QByteArray out("kept");
        EXPECT_FALSE(appendAmf3(out, c.value, {}, &error));
        EXPECT_EQ(out, QByteArray("kept"));
    }
}

TEST(CodecLimits, EncoderRefusesNestingPastTheLimit)
{
    Value v = Value::null();
    for (int i = 0; i < 50; ++i)
        v = Value(makeArray({v}));
    CodecOptions options;
    options.maxDepth = 40;
    QString error;
    EXPECT_TRUE(encodeAmf3(v, options, &error).isEmpty());
    EXPECT_TRUE(error.contains(QLatin1String("nested deeper than 40"))) << error.toStdString();
    options.maxDepth = 50;
    EXPECT_FALSE(encodeAmf3(v, options).isEmpty());
}

// A record that counts its live instances, to see that dropped values are
// freed, cycles included.
class Counted : public RecordOf<Counted>
{
public:
    Counted() { ++live; }
    ~Counted() override { --live; }
    amf::Ptr<Counted> next;
    QString name;
    static inline int live = 0;

    static const FieldTable &table()
    {
        static const FieldTable t{field("next", &Counted::next), field("name", &Counted::name)};
        return t;
    }
};

CodecOptions counting()
{
    static const ClassRegistry registry = [] {
        ClassRegistry r;
        r.add<Counted>(QStringLiteral("t.C"));
        return r;
    }();
    CodecOptions options;
    options.registry = &registry;
    return options;
}

// A t.C whose member "next" refers to the object in slot `self`: itself.
QByteArray cyclic(std::uint32_t self)
{
    return hex("0A 13 07") + "t.C" + hex("09") + "next" + hex("0A") + u29(self << 1);
}

const QByteArray dsk = hex("0A 07 07") + "DSK";

TEST(CodecLimits, DroppedValuesAreFreedCyclesIncluded)
{
    const QByteArray uuid = hex("0C 21") + QByteArray(16, '\x07');
    const struct
    {
        const char *name;
        QByteArray bytes;
        bool decodes;
    } cases[] = {
        {"unknown flagged field of a compact message", dsk + hex("80 04") + cyclic(1) + hex("00 00"), true},
        {"unknown flag byte of a compact message", dsk + hex("80 80 01") + cyclic(1) + hex("00 00"), true},
        {"client id given as text, then as bytes", dsk + hex("82 01") + cyclic(1) + uuid + hex("00 00"),
         true},
        {"record with a sealed member named twice",
         hex("0A 23 07") + "t.C" + hex("09") + "next" + hex("02") + hex("0A 00 01"), false},
        {"record with a dynamic member named like a sealed one",
         hex("0A 1B 07") + "t.C" + hex("09") + "next" + hex("0A 00") + hex("02 01 01"), false},
        {"record with a dynamic member named twice",
         hex("0A 0B 07") + "t.C" + hex("09") + "name" + hex("06 03") + "a" + hex("02 06 03") + "b" + hex("01"),
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(Counted::live, 0);
        {
            QString error;
            const std::optional<Value> v = decodeAmf3(c.bytes, counting(), &error);
            EXPECT_EQ(bool(v), c.decodes) << error.toStdString();
            if (!c.decodes) {
                EXPECT_TRUE(error.contains(QLatin1String("named twice"))) << error.toStdString();
            }
        }
        EXPECT_EQ(Counted::live, 0);
        Counted::live = 0;
    }
}

} // namespace

namespace {

// Past a cap the encoder keeps no more texts in its table, but every inline
// text still takes the reader's next index: references before and after the
// cap must name the right text.
TEST(CodecLimits, LongAnswersKeepStringReferencesRight)
{
    QList<Value> items;
    for (int i = 0; i < 40000; ++i)
        items.append(Value(QStringLiteral("text %1").arg(i)));
    items.append(Value(QStringLiteral("text 5")));
    items.append(Value(QStringLiteral("text 39999")));
    items.append(Value(QStringLiteral("text 20000")));
    const QByteArray bytes = encodeAmf3(Value(makeArray(items)));
    QString error;
    const std::optional<Value> back = decodeAmf3(bytes, {}, &error);
    ASSERT_TRUE(back) << error.toStdString();
    const ArrayPtr a = back->toArray();
    ASSERT_EQ(a->dense.size(), items.size());
    for (qsizetype i = 0; i < items.size(); ++i)
        ASSERT_EQ(a->dense[i].toString(), items[i].toString()) << i;
    // The early repeat is a reference; the late ones are written again.
    const QByteArray tail = QByteArray::fromHex("060a0615") + "text 39999" + QByteArray::fromHex("0615") + "text 20000";
    EXPECT_TRUE(bytes.endsWith(tail));
}

} // namespace

#include <sys/resource.h>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool underAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool underAddressSanitizer = true;
#else
constexpr bool underAddressSanitizer = false;
#endif
#else
constexpr bool underAddressSanitizer = false;
#endif

// Memory running out while decoding is a decoding error: in a child whose
// address space is capped just above its size, a large answer fails with a
// reason instead of aborting the process.
TEST(CodecLimits, RunningOutOfMemoryIsADecodeError)
{
    if (underAddressSanitizer)
        GTEST_SKIP() << "the address sanitizer needs its whole address space";
    // 100,000 objects of 100 null members: 10 MB on the wire, over 160 MB
    // decoded, far past whatever free memory the process already holds.
    const int objects = 100000;
    QByteArray bytes = hex("09") + u29(std::uint32_t(objects) << 1 | 1) + hex("01");
    bytes += hex("0A") + u29(100u << 4 | 3) + hex("01 03 61") + QByteArray(99, '\x00') + QByteArray(100, '\x01');
    bytes.reserve(bytes.size() + objects * 102);
    for (int i = 1; i < objects; ++i)
        bytes += hex("0A 01") + QByteArray(100, '\x01'); // traits 0, then the 100 nulls
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(fds[0]);
        long size = 0;
        if (FILE *f = std::fopen("/proc/self/status", "r")) {
            char line[256];
            while (std::fgets(line, sizeof line, f)) {
                if (std::strncmp(line, "VmSize:", 7) == 0)
                    size = std::atol(line + 7);
            }
            std::fclose(f);
        }
        const rlim_t cap = rlim_t(size + 8 * 1024) * 1024; // 8 MiB more than now
        const rlimit limit{cap, cap};
        setrlimit(RLIMIT_AS, &limit);
        QString error;
        const bool decoded = decodeAmf3(bytes, {}, &error).has_value();
        const char result = decoded ? 'd' : error.contains(QLatin1String("memory")) ? 'm' : 'e';
        const ssize_t written = write(fds[1], &result, 1);
        _exit(written == 1 ? 0 : 1);
    }
    close(fds[1]);
    char result = 0;
    const ssize_t got = read(fds[0], &result, 1);
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "the decoder aborted the process";
    ASSERT_EQ(got, 1);
    EXPECT_EQ(result, 'm') << "d: decoded within the cap, e: failed for another reason";
}

} // namespace
