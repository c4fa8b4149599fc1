// Decode and encode of a list answer: 1,000 rows of 20 text cells, half of
// the columns drawn from a few repeated texts (statuses, towns, names), so
// that string references matter as they do in real answers.

#include "platform/amf/Codec.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

constexpr int Rows = 1000;
constexpr int Columns = 20;

class Row : public amf::RecordOf<Row>
{
public:
    std::array<QString, Columns> cells;

    static const amf::FieldTable &table()
    {
        static const amf::FieldTable t = [] {
            static const char *const names[Columns] = {
                "numero",   "statut",  "client",    "ville",     "adresse", "agence", "chauffeur",
                "vehicule", "dateLiv", "creneau",   "reference", "poids",   "colis",  "commentaire",
                "contact",  "tel",     "codeRetour", "pays",     "zone",    "type"};
            amf::FieldTable fields;
            for (int c = 0; c < Columns; ++c) {
                fields = amf::FieldTable(fields, {amf::Field{QString::fromLatin1(names[c]),
                                                             [c](const amf::Record &r) {
                                                                 return amf::FieldCodec<QString>::toValue(
                                                                     static_cast<const Row &>(r).cells[c]);
                                                             },
                                                             [c](amf::Record &r, const amf::Value &v) {
                                                                 return amf::FieldCodec<QString>::fromValue(
                                                                     v, static_cast<Row &>(r).cells[c]);
                                                             }}});
            }
            return fields;
        }();
        return t;
    }
};

const amf::ClassRegistry &registry()
{
    static const amf::ClassRegistry r = [] {
        amf::ClassRegistry r;
        r.add<Row>(QStringLiteral("bench.Row"));
        return r;
    }();
    return r;
}

QString cellText(int row, int column)
{
    static const char *const repeated[] = {"Livré",     "En cours de livraison", "Annulé",  "Lyon",
                                           "Villeurbanne", "Saint-Priest",        "DUPONT Jean", "MARTIN Claire",
                                           "Quai 4",     "Matin 8h-12h"};
    if (column % 2 == 1)
        return QString::fromUtf8(repeated[(row * 7 + column) % 10]);
    return QStringLiteral("CMD-%1-%2 rue des Entrepôts").arg(row, 6, 10, QLatin1Char('0')).arg(column);
}

amf::Value listAnswer()
{
    auto list = amf::makeList();
    list->dense.reserve(Rows);
    for (int r = 0; r < Rows; ++r) {
        auto row = std::make_shared<Row>();
        for (int c = 0; c < Columns; ++c)
            row->cells[c] = cellText(r, c);
        list->dense.append(amf::Value(row));
    }
    return amf::Value(list);
}

void report(benchmark::State &state, qsizetype bytes)
{
    state.SetBytesProcessed(std::int64_t(state.iterations()) * bytes);
    // Rows per nanosecond, inverted: nanoseconds per row.
    state.counters["ns_per_row"] =
        benchmark::Counter(double(state.iterations()) * Rows / 1e9, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["answer_bytes"] = double(bytes);
}

void decodeListAnswer(benchmark::State &state, const amf::ClassRegistry *reg)
{
    amf::CodecOptions options;
    options.registry = &registry();
    const QByteArray bytes = amf::encodeAmf3(listAnswer(), options);
    options.registry = reg;
    for (auto _ : state) {
        std::optional<amf::Value> v = amf::decodeAmf3(bytes, options);
        if (!v || !v->isArray() || v->toArray()->dense.size() != Rows) {
            state.SkipWithError("decode failed");
            break;
        }
        benchmark::DoNotOptimize(v);
    }
    report(state, bytes.size());
}

void BM_DecodeListAnswerTyped(benchmark::State &state)
{
    decodeListAnswer(state, &registry());
}
BENCHMARK(BM_DecodeListAnswerTyped)->Unit(benchmark::kMicrosecond);

void BM_DecodeListAnswerGeneric(benchmark::State &state)
{
    decodeListAnswer(state, nullptr);
}
BENCHMARK(BM_DecodeListAnswerGeneric)->Unit(benchmark::kMicrosecond);

void BM_EncodeListAnswerTyped(benchmark::State &state)
{
    amf::CodecOptions options;
    options.registry = &registry();
    const amf::Value answer = listAnswer();
    qsizetype size = 0;
    for (auto _ : state) {
        const QByteArray bytes = amf::encodeAmf3(answer, options);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.constData());
    }
    report(state, size);
}
BENCHMARK(BM_EncodeListAnswerTyped)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
