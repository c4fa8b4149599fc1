// One keystroke of the local filter over 10,000 rows of 20 columns, the
// first one after a fresh answer and later ones, and 500 returned rows
// merged into 10,000 held ones.

#include "views/SuiviFilter.h"
#include "views/SuiviRowMerge.h"
#ifdef TRELMO_WITH_LIST_SCREEN
#include "frontal/RemoteObjectFactory.h"
#include "frontal/remotevalues/Serveur_Suivi_Content.h"
#include "frontal/remotevalues/Serveur_Suivi_Modele.h"
#include "frontal/remotevalues/Serveur_Suivi_Structure.h"
#include "views/lists/SuiviList.h"
#include "views/models/SuiviFilterModel.h"
#include "views/models/SuiviModel.h"
#include "views/renderers/SuiviTables.h"

#include <QApplication>
#include <QImage>
#endif

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

constexpr int Rows = 10000;
constexpr int Columns = 20;

const char *const kTowns[] = {"Lyon", "Paris", "Nantes", "Lille", "Marseille", "Bordeaux", "Grenoble"};
const char *const kNames[] = {"Dupont", "Martin", "Durand", "Bernard", "Petit", "Moreau", "Laurent"};

QStringList rowCells(int r)
{
    QStringList cells;
    cells.reserve(Columns + 7);
    for (int c = 0; c < Columns; ++c) {
        switch (c % 4) {
        case 0:
            cells.append(QStringLiteral("%1 %2").arg(QLatin1String(kNames[(r + c) % 7])).arg(r));
            break;
        case 1:
            cells.append(QLatin1String(kTowns[(r * 3 + c) % 7]));
            break;
        case 2:
            cells.append(QStringLiteral("%1/%2/2026").arg(1 + r % 28, 2, 10, QLatin1Char('0')).arg(1 + c % 12, 2, 10, QLatin1Char('0')));
            break;
        default:
            cells.append(QString::number(r * 17 + c));
        }
    }
    for (int t = 0; t < 7; ++t)
        cells.append(t == 0 ? QString::number(100000 + r) : QString());
    return cells;
}

struct Held
{
    QList<QStringList> cells;
    SuiviFilter::Rows texts;
};

const Held &held()
{
    static const Held h = [] {
        Held out;
        out.texts.reserve(Rows);
        for (int r = 0; r < Rows; ++r) {
            out.cells.append(rowCells(r));
            out.texts.append(out.cells.last());
        }
        return out;
    }();
    return h;
}

// The filter made from the text and run over every row, the rows' texts
// made beforehand (once per set of rows).
void filterKeystroke(benchmark::State &state, const QString &text)
{
    const Held &h = held();
    SuiviFilter filter;
    int shown = 0;
    for (auto _ : state) {
        filter.setText(QString());
        filter.setText(text);
        const std::vector<char> accepted = filter.accepted(h.texts, [&h](qsizetype r) { return h.cells.at(r); });
        shown = int(std::count(accepted.cbegin(), accepted.cend(), 1));
        benchmark::DoNotOptimize(shown);
    }
    state.counters["shown"] = shown;
}

void BM_FilterWords(benchmark::State &state)
{
    filterKeystroke(state, QStringLiteral("dupont -paris"));
}
BENCHMARK(BM_FilterWords)->Unit(benchmark::kMillisecond);

void BM_FilterPattern(benchmark::State &state)
{
    filterKeystroke(state, QStringLiteral("dup.nt 1.3"));
}
BENCHMARK(BM_FilterPattern)->Unit(benchmark::kMillisecond);

void BM_FilterAnchored(benchmark::State &state)
{
    filterKeystroke(state, QStringLiteral("^dup"));
}
BENCHMARK(BM_FilterAnchored)->Unit(benchmark::kMillisecond);

amf::Value amfRow(const QStringList &cells)
{
    QList<amf::Value> values;
    values.reserve(cells.size());
    for (const QString &c : cells)
        values.append(amf::Value(c));
    return amf::Value(amf::makeArray(values));
}

void BM_Merge500Into10000(benchmark::State &state)
{
    QList<amf::Value> base;
    for (int r = 0; r < Rows; ++r)
        base.append(amfRow(rowCells(r)));
    QList<amf::Value> returned;
    for (int i = 0; i < 500; ++i) {
        QStringList cells = rowCells(i * 19);
        cells[0] = QStringLiteral("changed");
        if (i % 10 == 0)
            cells[Columns] = QStringLiteral("-") + cells[Columns];
        if (i % 25 == 0)
            cells[Columns] = QString::number(900000 + i);
        returned.append(amfRow(cells));
    }
    for (auto _ : state) {
        state.PauseTiming();
        // The screen's rows are its own, never shared: a copy of them, not
        // the merge, would pay for detaching a shared list.
        QList<amf::Value> rows = base;
        rows.detach();
        state.ResumeTiming();
        SuiviRowMerge::merge(rows, returned);
        benchmark::DoNotOptimize(rows.size());
    }
}
BENCHMARK(BM_Merge500Into10000)->Unit(benchmark::kMillisecond);

#ifdef TRELMO_WITH_LIST_SCREEN
amf::ArrayPtr freshDonnees()
{
    QList<amf::Value> rows;
    rows.reserve(Rows);
    for (int r = 0; r < Rows; ++r)
        rows.append(amfRow(rowCells(r)));
    return amf::makeList(rows);
}

// A fresh answer's rows set on the list model, with and without the
// filtering model over it: the difference is what making the rows' filter
// texts as they arrive adds to the answer's handling.
void answerRows(benchmark::State &state, bool withFilter)
{
    const amf::ArrayPtr donnees = freshDonnees();
    SuiviModel model;
    SuiviFilterModel shown;
    if (withFilter)
        shown.setRowsModel(&model);
    for (auto _ : state) {
        model.setDonnees(donnees);
        benchmark::DoNotOptimize(shown.rowCount());
    }
}

void BM_AnswerRowsWithoutFilter(benchmark::State &state)
{
    answerRows(state, false);
}
BENCHMARK(BM_AnswerRowsWithoutFilter)->Unit(benchmark::kMillisecond);

void BM_AnswerRowsWithFilterTexts(benchmark::State &state)
{
    answerRows(state, true);
}
BENCHMARK(BM_AnswerRowsWithFilterTexts)->Unit(benchmark::kMillisecond);

// The first keystroke after a fresh answer: each iteration sets the rows
// anew on the list model (not timed; nothing made for the filter beforehand
// but what the rows' arrival makes), then types into the cleared filter.
void firstKeystroke(benchmark::State &state, const QString &text)
{
    const amf::ArrayPtr donnees = freshDonnees();
    SuiviModel model;
    SuiviFilterModel shown;
    shown.setRowsModel(&model);
    for (auto _ : state) {
        state.PauseTiming();
        shown.setFilterText(QString());
        model.setDonnees(donnees);
        state.ResumeTiming();
        shown.setFilterText(text);
        benchmark::DoNotOptimize(shown.rowCount());
    }
    state.counters["shown"] = shown.rowCount();
}

void BM_FirstKeystrokeLetter(benchmark::State &state)
{
    firstKeystroke(state, QStringLiteral("l"));
}
BENCHMARK(BM_FirstKeystrokeLetter)->Unit(benchmark::kMillisecond);

void BM_FirstKeystrokeWords(benchmark::State &state)
{
    firstKeystroke(state, QStringLiteral("dupont -par"));
}
BENCHMARK(BM_FirstKeystrokeWords)->Unit(benchmark::kMillisecond);

void BM_FirstKeystrokePattern(benchmark::State &state)
{
    firstKeystroke(state, QStringLiteral("dup.nt 1.3"));
}
BENCHMARK(BM_FirstKeystrokePattern)->Unit(benchmark::kMillisecond);

// A pattern held to where a cell starts: also searched over the cells as
// they are, which are joined at the first such pattern.
void BM_FirstKeystrokeAnchored(benchmark::State &state)
{
    firstKeystroke(state, QStringLiteral("^dup"));
}
BENCHMARK(BM_FirstKeystrokeAnchored)->Unit(benchmark::kMillisecond);

// A later keystroke as the list screen takes it: the filtering model over
// the list model, the rows' filter texts made when the rows arrived. Each
// iteration types one more letter or takes it back, so every one changes
// the rows shown.
void modelKeystroke(benchmark::State &state, const QString &shorter, const QString &longer)
{
    QList<amf::Value> rows;
    rows.reserve(Rows);
    for (int r = 0; r < Rows; ++r)
        rows.append(amfRow(rowCells(r)));
    SuiviModel model;
    model.setDonnees(amf::makeList(rows));
    SuiviFilterModel shown;
    shown.setRowsModel(&model);
    shown.setFilterText(shorter);
    bool typed = false;
    for (auto _ : state) {
        typed = !typed;
        shown.setFilterText(typed ? longer : shorter);
        benchmark::DoNotOptimize(shown.rowCount());
    }
    state.counters["shown"] = shown.rowCount();
}

void BM_ModelKeystrokeWords(benchmark::State &state)
{
    modelKeystroke(state, QStringLiteral("dupont -par"), QStringLiteral("dupont -pari"));
}
BENCHMARK(BM_ModelKeystrokeWords)->Unit(benchmark::kMillisecond);

void BM_ModelKeystrokeFirstLetter(benchmark::State &state)
{
    modelKeystroke(state, QString(), QStringLiteral("l"));
}
BENCHMARK(BM_ModelKeystrokeFirstLetter)->Unit(benchmark::kMillisecond);

void BM_ModelKeystrokePattern(benchmark::State &state)
{
    modelKeystroke(state, QStringLiteral("dup.nt 1.3"), QStringLiteral("dup.nt 1.35"));
}
BENCHMARK(BM_ModelKeystrokePattern)->Unit(benchmark::kMillisecond);

// Each keystroke hides, or shows again, 2,857 rows spread among the others:
// most of its time is the model's bookkeeping of those rows.
void BM_ModelKeystrokeAnchored(benchmark::State &state)
{
    modelKeystroke(state, QStringLiteral("^du"), QStringLiteral("^dup"));
}
BENCHMARK(BM_ModelKeystrokeAnchored)->Unit(benchmark::kMillisecond);

// The same keystroke on the list as shown: the rows hidden and shown through
// the model, the list laid out again from the heights it keeps, and the
// first screen of rows painted.
void BM_ListKeystroke(benchmark::State &state)
{
    auto content = RemoteObjectFactory::serveur_suivi_content();
    content->type = QStringLiteral("suivi");
    content->programme = QStringLiteral("otv_n.w");
    auto m = RemoteObjectFactory::serveur_suivi_modele();
    m->modeleId = QStringLiteral("MOB");
    m->height = 377;
    QList<amf::Value> columns;
    for (int i = 0; i < Columns; ++i) {
        auto c = RemoteObjectFactory::serveur_suivi_structure();
        c->nom = QStringLiteral("COL%1").arg(i + 1);
        c->libelle = c->nom;
        c->visible = true;
        c->width = 94;
        c->format = QStringLiteral("%1|%2").arg((i % 4) * 94).arg((i / 4) * 24);
        columns.append(amf::Value(c));
    }
    m->structure = amf::makeList(columns);
    content->setModele(m);
    QList<amf::Value> rows;
    rows.reserve(Rows);
    for (int r = 0; r < Rows; ++r)
        rows.append(amfRow(rowCells(r)));
    content->donnees = amf::makeList(rows);

    SuiviTables tables;
    tables.content = content;
    SuiviModel model;
    SuiviFilterModel shown;
    shown.setRowsModel(&model);
    SuiviList list(&tables);
    list.resize(480, 720);
    list.setModel(&shown);
    list.show();
    model.setDonnees(content->donnees);
    QImage image(list.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    auto frame = [&] {
        list.doItemsLayout();
        list.viewport()->render(&image);
    };
    // The filter texts and the rows' heights as after the first keystrokes.
    shown.setFilterText(QStringLiteral("dupont -par"));
    frame();
    shown.setFilterText(QStringLiteral("dupont -pari"));
    frame();
    bool typed = false;
    for (auto _ : state) {
        typed = !typed;
        shown.setFilterText(typed ? QStringLiteral("dupont -par") : QStringLiteral("dupont -pari"));
        frame();
    }
    state.counters["shown"] = shown.rowCount();
}
BENCHMARK(BM_ListKeystroke)->Unit(benchmark::kMillisecond);
#endif

} // namespace

int main(int argc, char **argv)
{
#ifdef TRELMO_WITH_LIST_SCREEN
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
#endif
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
