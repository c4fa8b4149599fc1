// The list screen's rows: a 5,000-row answer of 20 columns, already decoded,
// set into the model and its first frame painted; a full-screen scroll
// repaint; and what the model and the delegate hold beside the answer.
// Run headless: QT_QPA_PLATFORM=offscreen, one thread.

#include "platform/amf/Ptr.h"
#include "frontal/RemoteObjectFactory.h"
#include "frontal/remotevalues/Serveur_Suivi_Content.h"
#include "frontal/remotevalues/Serveur_Suivi_Modele.h"
#include "frontal/remotevalues/Serveur_Suivi_Structure.h"
#include "views/lists/SuiviList.h"
#include "views/models/SuiviModel.h"
#include "views/renderers/SuiviItemDelegate.h"
#include "views/renderers/SuiviTables.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScrollBar>

#include <benchmark/benchmark.h>

#include <malloc.h>

namespace {

constexpr int Rows = 5000;
constexpr int Columns = 20;
// Size of both the list and the image it is painted into, and its height is the step of the scroll
// loops.
const QSize Screen(480, 720);

// Builds the answer by hand in the shape the list reads: a model holding the column structures,
// and one array of cells per row, in column order.
amf::Ptr<Serveur_Suivi_Content> answer()
{
    // Two lines of text cells, a title, pictures at both sides.
    auto c = RemoteObjectFactory::serveur_suivi_content();
    c->type = QStringLiteral("suivi");
    c->programme = QStringLiteral("otv_n.w");
    auto m = RemoteObjectFactory::serveur_suivi_modele();
    m->modeleId = QStringLiteral("MOB");
    m->height = 377;
    QList<amf::Value> columns;
    for (int i = 0; i < Columns; ++i) {
        auto s = RemoteObjectFactory::serveur_suivi_structure();
        s->nom = QStringLiteral("COL%1").arg(i + 1);
        s->libelle = QStringLiteral("Colonne %1").arg(i + 1);
        s->visible = true;
        s->width = 90;
        if (i == 0) {
            s->type = QStringLiteral("IMAGE");
            s->format = QStringLiteral("0|0|position:left");
        } else if (i == 8) {
            s->type = QStringLiteral("titre");
            s->format = QStringLiteral("0|100");
        } else if (i == 9) {
            s->type = QStringLiteral("TEL");
            s->format = QStringLiteral("0|0|position:right");
        } else if (i == 5) {
            s->type = QStringLiteral("VILLE");
            s->format = QStringLiteral("0|64");
        } else {
            // Four columns to a line, the first number stepping by 94 and the second by line.
            // Column 7 gets 282 and 32; column 10 gets 188 and 164, as columns from 10 on start
            // from 132. Columns 0, 5, 8 and 9 have formats of their own above.
            s->format = QStringLiteral("%1|%2|font:bold").arg((i % 4) * 94).arg(i < 8 ? (i / 4) * 32 : 132 + (i / 4) * 16);
        }
        columns.append(amf::Value(s));
    }
    m->structure = amf::makeList(columns);
    c->setModele(m);
    QList<amf::Value> rows;
    rows.reserve(Rows);
    const QString towns[] = {QStringLiteral("LYON"), QStringLiteral("PARIS"), QStringLiteral("NANTES")};
    for (int r = 0; r < Rows; ++r) {
        QList<amf::Value> cells;
        for (int i = 0; i < Columns; ++i) {
            if (i == 0)
                cells.append(amf::Value(QStringLiteral("package_ok")));
            else if (i == 5)
                cells.append(amf::Value(towns[r % 3]));
            else if (i == 9)
                cells.append(amf::Value(QStringLiteral("04 78 %1").arg(r)));
            else
                cells.append(amf::Value(QStringLiteral("Valeur %1-%2").arg(r).arg(i)));
        }
        // Nine cells follow the 20 of the columns, so a row holds 29. The third of them, at index
        // 22, carries the row number and so differs from row to row; the others are the same
        // everywhere.
        for (int t = 0; t < 9; ++t)
            cells.append(amf::Value(t == 2 ? QString::number(r) : QStringLiteral("x")));
        rows.append(amf::Value(amf::makeArray(cells)));
    }
    c->donnees = amf::makeList(rows);
    return c;
}

// Holds all that is needed to show an answer off screen. The list is given the addresses of tables
// and model, so both are declared before it: they exist when it is built and are destroyed after
// it.
struct Screenful
{
    Screenful()
        : list(&tables)
        , image(Screen, QImage::Format_ARGB32_Premultiplied)
    {
        list.resize(Screen);
        list.setModel(&model);
        list.show();
    }
    // Puts an answer in place of the one before. The tables are set up before the model announces
    // its rows, so that a list reacting to the model finds blocks of the same answer; the rows are
    // invalidated last, once both agree.
    void setAnswer(const amf::Ptr<Serveur_Suivi_Content> &content)
    {
        tables.content = content;
        tables.buildBlocks(*content);
        model.setDonnees(content->donnees);
        list.invalidateRows();
    }
    // Item views normally put off their layout until the event loop runs. Doing it here, then
    // rendering into the image, completes the frame within the call, so it can be timed.
    void paint()
    {
        list.doItemsLayout();
        list.viewport()->render(&image);
    }
    SuiviTables tables;
    SuiviModel model;
    SuiviList list;
    QImage image;
};

// Bytes currently allocated in the whole process. glibc serves large blocks by mmap and counts
// them apart in hblkhd; with uordblks alone, big buffers would be missed.
std::size_t heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

void BM_SetModelAndFirstFrame(benchmark::State &state)
{
    const auto content = answer();
    // One screen for all iterations, so from the second on the time includes replacing an answer
    // already shown.
    Screenful screen;
    for (auto _ : state) {
        // A new answer object each time, as a reload gives.
        auto fresh = RemoteObjectFactory::serveur_suivi_content();
        // The copy is inside the timed loop and counts in the result, whereas building the 5,000
        // rows does not.
        fresh->copy(*content);
        screen.setAnswer(fresh);
        screen.paint();
        benchmark::DoNotOptimize(screen.image.constBits());
    }
}
BENCHMARK(BM_SetModelAndFirstFrame)->Unit(benchmark::kMillisecond);

void BM_ScrollRepaint(benchmark::State &state)
{
    const auto content = answer();
    Screenful screen;
    screen.setAnswer(content);
    // Painting once lays the rows out, which gives the scroll bar its range; without a range, each
    // step below would fall back to 0.
    screen.paint();
    QScrollBar *bar = screen.list.verticalScrollBar();
    int value = 0;
    for (auto _ : state) {
        // One screen further down: every row painted is new to the screen.
        value += Screen.height();
        if (value > bar->maximum())
            value = 0;
        // Values run 0, 720, 1440 and so on. Going back to 0 past the maximum matters: the bar
        // would otherwise clamp to the bottom and the same rows would be painted again and again.
        bar->setValue(value);
        screen.list.viewport()->render(&screen.image);
        benchmark::DoNotOptimize(screen.image.constBits());
    }
}
BENCHMARK(BM_ScrollRepaint)->Unit(benchmark::kMillisecond);

// Measures by differences of heapInUse, so anything else allocated between two readings is counted
// too. Only the counters matter here, not the time.
void BM_Memory(benchmark::State &state)
{
    for (auto _ : state) {
        const std::size_t before = heapInUse();
        auto content = answer();
        const std::size_t decoded = heapInUse() - before;
        std::size_t growth = 0;
        {
            Screenful screen;
            // Read after the screen is built, so the empty widgets and the image are left out of
            // the growth.
            const std::size_t empty = heapInUse();
            screen.setAnswer(content);
            screen.paint();
            // Scroll the whole list once.
            QScrollBar *bar = screen.list.verticalScrollBar();
            // Painting along the whole range brings in what is kept for rows only once they are
            // drawn, not just what the first frame needs.
            for (int v = 0; v <= bar->maximum(); v += Screen.height()) {
                bar->setValue(v);
                screen.list.viewport()->render(&screen.image);
            }
            // Must be read before the block closes: the screen is then destroyed and what it holds
            // is given back. The answer was allocated before the empty reading, so it is not part
            // of this figure.
            growth = heapInUse() - empty;
        }
        state.counters["decoded_MB"] = double(decoded) / 1e6;
        state.counters["growth_MB"] = double(growth) / 1e6;
        state.counters["growth_per_row_B"] = double(growth) / Rows;
        // Growth relative to the answer itself: 5 MB held beside a 20 MB answer would give 0.25.
        state.counters["growth_ratio"] = double(growth) / double(decoded);
    }
}
// One iteration is enough, as each would overwrite the counters of the one before.
BENCHMARK(BM_Memory)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
