// Decode and encode of a list answer as a transport server sends it: a list
// of order rows with integers, doubles, dates, booleans, nulls, texts that
// repeat across rows (statuses, towns, drivers: string references on the
// wire), texts of their own (references, addresses, comments) and a nested
// customer object per row. Two shapes: dynamic rows (anonymous objects, each
// member named on the wire) and typed rows (a class with sealed members),
// read generically and into records. 1,000, 5,000 and 50,000 rows.
//
// Besides bytes per second and time per row, it reports the memory a decoded
// answer holds against its wire size, and the first decode in a fresh
// process beside the warm figure (the benchmark runs itself again for it).

#include "platform/amf/ClassRegistry.h"
#include "platform/amf/Codec.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <malloc.h>
#include <sys/resource.h>
#include <vector>

namespace {

class Client : public amf::RecordOf<Client>
{
public:
    std::int32_t id = 0;
    QString code;
    QString nom;

    static const amf::FieldTable &table()
    {
        static const amf::FieldTable t{amf::field("id", &Client::id), amf::field("code", &Client::code),
                                       amf::field("nom", &Client::nom)};
        return t;
    }
};

class Order : public amf::RecordOf<Order>
{
public:
    std::int32_t numero = 0;
    std::int32_t colis = 0;
    double poids = 0;
    double montant = 0;
    amf::Value dateCreation;
    amf::Value dateLivraison;
    bool livre = false;
    bool urgent = false;
    amf::Value commentaire;
    QString statut;
    QString ville;
    QString codePostal;
    QString chauffeur;
    QString vehicule;
    QString reference;
    QString adresse;
    QString contact;
    amf::Ptr<Client> client;

    static const amf::FieldTable &table()
    {
        static const amf::FieldTable t{
            amf::field("numero", &Order::numero),       amf::field("colis", &Order::colis),
            amf::field("poids", &Order::poids),         amf::field("montant", &Order::montant),
            amf::field("dateCreation", &Order::dateCreation), amf::field("dateLivraison", &Order::dateLivraison),
            amf::field("livre", &Order::livre),         amf::field("urgent", &Order::urgent),
            amf::field("commentaire", &Order::commentaire), amf::field("statut", &Order::statut),
            amf::field("ville", &Order::ville),         amf::field("codePostal", &Order::codePostal),
            amf::field("chauffeur", &Order::chauffeur), amf::field("vehicule", &Order::vehicule),
            amf::field("reference", &Order::reference), amf::field("adresse", &Order::adresse),
            amf::field("contact", &Order::contact),     amf::field("client", &Order::client)};
        return t;
    }
};

const amf::ClassRegistry &registry()
{
    static const amf::ClassRegistry r = [] {
        amf::ClassRegistry r;
        r.add<Order>(QStringLiteral("tms.Order"));
        r.add<Client>(QStringLiteral("tms.Client"));
        return r;
    }();
    return r;
}

const char *const statuses[] = {"Livré", "En cours de livraison", "Annulé", "En attente", "Chargé"};
const char *const towns[] = {"Lyon", "Villeurbanne", "Saint-Priest", "Vénissieux", "Bron", "Décines-Charpieu",
                             "Vaulx-en-Velin", "Meyzieu"};
const char *const postcodes[] = {"69001", "69100", "69800", "69200", "69500", "69150", "69120", "69330"};
const char *const drivers[] = {"DUPONT Jean", "MARTIN Claire", "BERNARD Luc", "PETIT Amélie", "ROUX Karim",
                               "FAURE Sophie"};
const char *const vehicles[] = {"GX-482-TR", "FB-117-KL", "EH-903-AA", "DK-250-PM"};
const char *const customers[] = {"Transports Rhône Alpes", "Boulangerie du Parc", "Pharmacie Centrale",
                                 "Garage des Lilas", "Librairie Passages", "Fromagerie Mons", "Hôtel Bellecour"};

amf::Ptr<Order> makeOrder(int i)
{
    auto o = amf::make<Order>();
    o->numero = 4100000 + i;
    o->colis = 1 + i % 9;
    o->poids = 12.5 + (i % 400) * 0.75;
    o->montant = 89.9 + (i % 1000) * 1.15;
    o->dateCreation = amf::Value::date(1.7e12 + i * 60000.0);
    o->dateLivraison = amf::Value::date(1.7e12 + i * 60000.0 + 86400000.0);
    o->livre = i % 3 == 0;
    o->urgent = i % 7 == 0;
    o->commentaire = i % 5 == 0 ? amf::Value(QStringLiteral("Sonner à l'interphone, 2e étage")) : amf::Value::null();
    o->statut = QString::fromUtf8(statuses[i % 5]);
    o->ville = QString::fromUtf8(towns[i % 8]);
    o->codePostal = QString::fromUtf8(postcodes[i % 8]);
    o->chauffeur = QString::fromUtf8(drivers[i % 6]);
    o->vehicule = QString::fromUtf8(vehicles[i % 4]);
    o->reference = QStringLiteral("CMD-%1-%2").arg(i, 6, 10, QLatin1Char('0')).arg(i % 97);
    o->adresse = QStringLiteral("%1 rue des Entrepôts").arg(1 + i % 180);
    o->contact = QStringLiteral("06 %1 %2 %3").arg(10 + i % 89).arg(20 + i % 71).arg(30 + i % 61);
    auto c = amf::make<Client>();
    c->id = 500 + i % 7;
    c->code = QStringLiteral("C%1").arg(500 + i % 7);
    c->nom = QString::fromUtf8(customers[i % 7]);
    o->client = c;
    return o;
}

// The same row as an anonymous dynamic object, its customer typed.
amf::Value dynamicRow(const Order &o)
{
    auto row = amf::make<amf::GenericObject>();
    row->setDynamic(true);
    for (const amf::Field &f : o.fields().fields())
        row->appendExtraMember(f.name, f.get(o));
    return amf::Value(row);
}

enum class Shape { Dynamic, Typed };

amf::Value listAnswer(Shape shape, int rows)
{
    auto list = amf::makeList();
    list->dense.reserve(rows);
    for (int r = 0; r < rows; ++r) {
        auto o = makeOrder(r);
        list->dense.append(shape == Shape::Typed ? amf::Value(o) : dynamicRow(*o));
    }
    return amf::Value(list);
}

amf::CodecOptions typedOptions()
{
    amf::CodecOptions options;
    options.registry = &registry();
    return options;
}

QByteArray wireBytes(Shape shape, int rows)
{
    return amf::encodeAmf3(listAnswer(shape, rows), typedOptions());
}

std::size_t heapInUse()
{
    return mallinfo2().uordblks;
}

void report(benchmark::State &state, qsizetype bytes, int rows)
{
    state.SetBytesProcessed(std::int64_t(state.iterations()) * bytes);
    state.counters["ns_per_row"] = benchmark::Counter(double(state.iterations()) * rows / 1e9,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["wire_bytes"] = double(bytes);
}

void decode(benchmark::State &state, Shape shape, bool records)
{
    const int rows = int(state.range(0));
    const QByteArray bytes = wireBytes(shape, rows);
    amf::CodecOptions options;
    if (records)
        options.registry = &registry();
    {
        // What one decoded answer holds, beside its wire size.
        malloc_trim(0);
        const std::size_t before = heapInUse();
        std::optional<amf::Value> held = amf::decodeAmf3(bytes, options);
        const std::size_t after = heapInUse();
        if (!held) {
            state.SkipWithError("decode failed");
            return;
        }
        state.counters["held_bytes"] = double(after - before);
        state.counters["held_per_wire"] = double(after - before) / double(bytes.size());
    }
    for (auto _ : state) {
        std::optional<amf::Value> v = amf::decodeAmf3(bytes, options);
        if (!v || !v->isArray() || v->toArray()->dense.size() != rows) {
            state.SkipWithError("decode failed");
            break;
        }
        benchmark::DoNotOptimize(v);
    }
    report(state, bytes.size(), rows);
}

void encode(benchmark::State &state, Shape shape, bool generic)
{
    const int rows = int(state.range(0));
    amf::Value answer = listAnswer(shape, rows);
    if (generic) // typed objects as the generic reader keeps them
        answer = *amf::decodeAmf3(amf::encodeAmf3(answer, typedOptions()));
    const amf::CodecOptions options = typedOptions();
    qsizetype size = 0;
    for (auto _ : state) {
        const QByteArray bytes = amf::encodeAmf3(answer, options);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.constData());
    }
    report(state, size, rows);
}

void BM_DecodeDynamicRows(benchmark::State &state) { decode(state, Shape::Dynamic, false); }
void BM_DecodeTypedRowsGeneric(benchmark::State &state) { decode(state, Shape::Typed, false); }
void BM_DecodeTypedRowsToRecords(benchmark::State &state) { decode(state, Shape::Typed, true); }
void BM_EncodeDynamicRows(benchmark::State &state) { encode(state, Shape::Dynamic, false); }
void BM_EncodeTypedRowsGeneric(benchmark::State &state) { encode(state, Shape::Typed, true); }
void BM_EncodeTypedRowsFromRecords(benchmark::State &state) { encode(state, Shape::Typed, false); }

#define ROWS ->Arg(1000)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond)
BENCHMARK(BM_DecodeDynamicRows) ROWS;
BENCHMARK(BM_DecodeTypedRowsGeneric) ROWS;
BENCHMARK(BM_DecodeTypedRowsToRecords) ROWS;
BENCHMARK(BM_EncodeDynamicRows) ROWS;
BENCHMARK(BM_EncodeTypedRowsGeneric) ROWS;
BENCHMARK(BM_EncodeTypedRowsFromRecords) ROWS;

// The first decode in a fresh process: the benchmark runs itself with
// --first-decode=FILE:RECORDS:FAULTED, which reads the bytes, decodes them
// once (timed), then five more times, and prints the first and the best warm
// time in nanoseconds, and the page faults of the first.
//
// With FAULTED, the child first touches and frees more heap than the answer
// will hold, so the first decode finds its memory already mapped. The gap
// between the two runs is what the machine charges for fresh pages; what is
// left beside the warm figure is the decoder's own first-run cost.
QString self;

int firstDecodeChild(const char *spec)
{
    const QStringList parts = QString::fromLocal8Bit(spec).split(QLatin1Char(':'));
    QFile file(parts.value(0));
    if (!file.open(QIODevice::ReadOnly))
        return 2;
    const QByteArray bytes = file.readAll();
    amf::CodecOptions options;
    if (parts.value(1) == QLatin1String("1"))
        options.registry = &registry();
    using Clock = std::chrono::steady_clock;
    auto time = [&] {
        const auto t0 = Clock::now();
        std::optional<amf::Value> v = amf::decodeAmf3(bytes, options);
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(v);
        return v ? double(std::chrono::duration_cast<std::chrono::nanoseconds>(t1 - t0).count()) : -1.0;
    };
    // Page faults are most of what the first decode pays beyond a warm one.
    auto faults = [] {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return double(usage.ru_minflt);
    };
    if (parts.value(2) == QLatin1String("1")) {
        // Keep freed blocks in the heap rather than handing them back.
        mallopt(M_MMAP_THRESHOLD, 32 << 20);
        mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
        constexpr std::size_t block = 8 << 20;
        std::vector<char *> blocks;
        for (std::size_t n = 0; n < std::size_t(bytes.size()) * 8; n += block) {
            blocks.push_back(static_cast<char *>(std::malloc(block)));
            std::memset(blocks.back(), 1, block);
        }
        for (char *b : blocks)
            std::free(b);
    }
    const double faultsBefore = faults();
    const double first = time();
    const double firstFaults = faults() - faultsBefore;
    double warm = 1e300;
    for (int i = 0; i < 5; ++i)
        warm = std::min(warm, time());
    std::printf("%.0f %.0f %.0f\n", first, warm, firstFaults);
    return first < 0 ? 1 : 0;
}

void firstDecode(benchmark::State &state, Shape shape, bool records, bool faultedHeap = false)
{
    const int rows = int(state.range(0));
    const QString path = QDir::temp().filePath(QStringLiteral("amf_benchmark_%1_%2.amf")
                                                   .arg(shape == Shape::Typed ? "typed" : "dynamic")
                                                   .arg(rows));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(wireBytes(shape, rows)) < 0) {
            state.SkipWithError("cannot write the answer");
            return;
        }
    }
    double first = 0, warm = 0, pageFaults = 0;
    int runs = 0;
    for (auto _ : state) {
        QProcess child;
        child.start(self, {QStringLiteral("--first-decode=%1:%2:%3")
                               .arg(path)
                               .arg(records ? 1 : 0)
                               .arg(faultedHeap ? 1 : 0)});
        if (!child.waitForFinished(120000) || child.exitCode() != 0) {
            state.SkipWithError("child failed");
            break;
        }
        const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
        const double f = figures.value(0).toDouble(), w = figures.value(1).toDouble();
        pageFaults += figures.value(2).toDouble();
        state.SetIterationTime(f / 1e9);
        first += f;
        warm += w;
        ++runs;
    }
    QFile::remove(path);
    if (runs) {
        state.counters["first_ns_per_row"] = first / runs / rows;
        state.counters["warm_ns_per_row"] = warm / runs / rows;
        state.counters["first_per_warm"] = first / warm;
        state.counters["first_faults_per_row"] = pageFaults / runs / rows;
    }
}

void BM_FirstDecodeDynamicRows(benchmark::State &state) { firstDecode(state, Shape::Dynamic, false); }
void BM_FirstDecodeTypedRowsGeneric(benchmark::State &state) { firstDecode(state, Shape::Typed, false); }
void BM_FirstDecodeTypedRowsToRecords(benchmark::State &state) { firstDecode(state, Shape::Typed, true); }
void BM_FirstDecodeFaultedHeapDynamicRows(benchmark::State &state)
{
    firstDecode(state, Shape::Dynamic, false, true);
}
void BM_FirstDecodeFaultedHeapTypedRowsGeneric(benchmark::State &state)
{
    firstDecode(state, Shape::Typed, false, true);
}
void BM_FirstDecodeFaultedHeapTypedRowsToRecords(benchmark::State &state)
{
    firstDecode(state, Shape::Typed, true, true);
}

#define FRESH ->Arg(1000)->Arg(50000)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond)
BENCHMARK(BM_FirstDecodeDynamicRows) FRESH;
BENCHMARK(BM_FirstDecodeTypedRowsGeneric) FRESH;
BENCHMARK(BM_FirstDecodeTypedRowsToRecords) FRESH;
BENCHMARK(BM_FirstDecodeFaultedHeapDynamicRows) FRESH;
BENCHMARK(BM_FirstDecodeFaultedHeapTypedRowsGeneric) FRESH;
BENCHMARK(BM_FirstDecodeFaultedHeapTypedRowsToRecords) FRESH;

} // namespace

int main(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--first-decode=", 15) == 0)
            return firstDecodeChild(argv[i] + 15);
    }
    self = QString::fromLocal8Bit(argv[0]);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
