// A page of 70 value fields (ten each of combo box, date, time, radio group,
// check box, colour and list), made through the kinds table: from the
// server's records to the page drawn, and one answer's values applied and
// drawn again. Run headless (QT_QPA_PLATFORM=offscreen), one thread.

#include "platform/amf/Ptr.h"
#include "frontal/remotevalues/Serveur_Composant.h"
#include "frontal/remotevalues/Serveur_Fiche_Donnee.h"
#include "frontal/remotevalues/Serveur_Propriete.h"
#include "plenor/fiche/IZunoComponent.h"
#include "plenor/fiche/ZunoComponentKinds.h"

#include <QApplication>
#include <QPixmap>
#include <QVBoxLayout>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// One row of the kinds table. The objet and type texts select the component in create(), and the
// remaining three are fed to it. The members point at string literals, so a row owns nothing.
struct Kind
{
    const char *objet;
    const char *type;
    // Label and code alternate, and the values below use the codes: "HAY,BAC" picks Hayon and
    // Bache. Empty for kinds without choices.
    const char *choices;
    const char *valeur;
    const char *other; // the value of a later answer
};

// BM_AnswerValuesApplied finds a field's row from its position alone, so the fields must be built
// in the order of these rows. In each row the two values differ, which makes an answer a real
// change.
const Kind kKinds[] = {
    {"ComboBox", "", "Dupuis,DUP,Martin,MAR,Lefevre,LEF,Bernard,BER", "MAR", "LEF"},
    {"TextBox", "System.DateTime", "", "14/03/2024", "15/03/2024"},
    {"TextBox", "System.Time", "", "0830", "09:45"},
    {"RadioButton", "", "Normale,N,Urgente,U,Differee,D", "N", "U"},
    {"CheckBox", "", "", "true", "false"},
    {"Color", "", "", "2067276", "255"},
    {"ListBox", "", "Hayon,HAY,Sangles,SAN,Bache,BAC,Frigo,FRI", "HAY,BAC", "SAN"},
};

// The column layout makes the field widgets children of widget, which destroys them with the page.
// The vector holds plain pointers in build order and deletes nothing itself.
struct Page
{
    QWidget widget;
    std::vector<IZunoComponent *> fields;
};

amf::Ptr<Serveur_Fiche_Donnee> donnee(const QString &champ, const char *valeur)
{
    auto d = amf::make<Serveur_Fiche_Donnee>();
    d->champ = champ;
    d->valeur = QString::fromUtf8(valeur);
    return d;
}

std::unique_ptr<Page> build()
{
    auto page = std::make_unique<Page>();
    page->widget.resize(480, 800);
    auto *column = new QVBoxLayout(&page->widget);
    // Each round adds one field of each row, so the kinds are interleaved down the page rather
    // than grouped.
    for (int i = 0; i < 10; ++i) {
        for (const Kind &k : kKinds) {
            const QString id = QStringLiteral("%1%2").arg(QLatin1String(k.objet)).arg(i);
            IZunoComponent *f = ZunoComponentKinds::create(
                ZunoComponentSpec{QLatin1String(k.objet), QLatin1String(k.type), {}}, nullptr);
            auto c = amf::make<Serveur_Composant>();
            c->champ = id;
            c->objet = QLatin1String(k.objet);
            c->type = QLatin1String(k.type);
            f->setComposant(c);
            f->setComposantId(id);
            column->addWidget(f->widget());
            auto p = amf::make<Serveur_Propriete>();
            p->champ = id;
            p->libelle = id;
            p->valeur = QString::fromUtf8(k.choices);
            // Given to all kinds, not just the time row, so the table needs no column for it.
            p->format = QStringLiteral("HH:MM");
            p->visible = true;
            p->actif = true;
            f->setProperties(p);
            f->setDonnee(donnee(id, k.valeur));
            page->fields.push_back(f);
        }
    }
    return page;
}

void draw(QWidget &w)
{
    // grab() renders the widget into a pixmap without showing a window; the pixmap is dropped at
    // once.
    w.grab();
}

// The page is destroyed at the end of each pass, so its teardown is part of the measured time too.
void BM_ValueFieldsToPageDrawn(benchmark::State &state)
{
    for (auto _ : state) {
        auto page = build();
        draw(page->widget);
        benchmark::DoNotOptimize(page.get());
    }
}
BENCHMARK(BM_ValueFieldsToPageDrawn)->Unit(benchmark::kMillisecond);

void BM_AnswerValuesApplied(benchmark::State &state)
{
    // Built and drawn once before the loop, so neither the making of the fields nor their first
    // drawing is timed.
    auto page = build();
    draw(page->widget);
    bool other = false;
    for (auto _ : state) {
        // Flipped before use: the first pass applies the other values, since the page was built
        // with valeur.
        other = !other;
        for (std::size_t n = 0; n < page->fields.size(); ++n) {
            IZunoComponent *f = page->fields[n];
            // The rows repeat every seven fields: field 9 gives 9 % 7 = 2, the time row, and goes
            // from 0830 to 09:45.
            const Kind &k = kKinds[n % std::size(kKinds)];
            f->setDonnee(donnee(f->composantId(), other ? k.other : k.valeur));
        }
        draw(page->widget);
    }
}
BENCHMARK(BM_AnswerValuesApplied)->Unit(benchmark::kMillisecond);

} // namespace
