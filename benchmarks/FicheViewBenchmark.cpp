// A form of 300 fields over 5 pages (captioned text boxes, rich texts and
// buttons under each page's group title): from the decoded answer to the
// first page drawn, and one page change drawn. Run headless
// (QT_QPA_PLATFORM=offscreen), one thread.

#include "platform/amf/Ptr.h"
#include "TrelmoMobiliteContext.h"
#include "frontal/MobileSharedObject.h"
#include "frontal/RemoteClassRegistry.h"
#include "frontal/SessionIdentity.h"
#include "platform/store/LocalStores.h"
#include "platform/ui/MobileWindow.h"
#include "platform/ui/Navigator.h"
#include "plenor/fiche/FicheSamples.h"
#include "views/FicheView.h"
#include "frontal/TrelmoTextInput.h"
#include "frontal/remotevalues/Client_Fiche_Config.h"
#include "plenor/fiche/ZunoTextBoxIOS.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Times two paths through a form view hosted in a real window. longForm builds the content in
// memory, Stage supplies the window, navigator, stores and session values the view runs with, and
// each benchmark drives the view through Stage. The first benchmark opens and closes a new form
// per iteration; the second keeps one form open and walks through its pages. A QApplication has to
// exist before a Stage is built, which main sees to.
constexpr int Pages = 5;
// Must match what longForm adds per page: 1 title, 27 captions, 27 text boxes, 3 rich texts and 2
// buttons make 60. The built form is checked against it.
constexpr int FieldsPerPage = 60;

amf::Ptr<Serveur_Fiche_Content> longForm()
{
    using namespace samples;
    auto c = content(QStringLiteral("Fiche longue"));
    for (int page = 1; page <= Pages; ++page) {
        const QString t = QStringLiteral("T%1").arg(page);
        add(c, composant(t, QStringLiteral("Title")), propriete(t, QStringLiteral("Page %1").arg(page), QStringLiteral("groupe")));
        int n = 1;
        for (int i = 0; i < 27; ++i, n += 2) {
            const QString id = QStringLiteral("P%1F%2").arg(page).arg(i);
            // The caption takes its field's id behind "L-", so field P1F0 is captioned by L-P1F0.
            auto caption = propriete(QStringLiteral("L-") + id);
            caption->valeur = QStringLiteral("Libell\u00e9 ") + id;
            add(c, composant(QStringLiteral("L-") + id, QStringLiteral("Label")), caption);
            // Indexes divisible by 3 are decimals (9 of 27), and those divisible by 4 carry the
            // extra O flag (7 of 27: 0, 4, up to 24).
            add(c, composant(id, QStringLiteral("TextBox"), i % 3 ? QStringLiteral("System.String") : QStringLiteral("System.Decimal")),
                propriete(id, id, i % 4 ? QStringLiteral("M") : QStringLiteral("M,O")), QStringLiteral("Valeur %1").arg(i));
        }
        for (int i = 0; i < 3; ++i) {
            const QString id = QStringLiteral("P%1R%2").arg(page).arg(i);
            add(c, composant(id, QStringLiteral("RichTextBox")), propriete(id, id), QStringLiteral("Texte\nsur deux lignes"));
        }
        for (int i = 0; i < 2; ++i) {
            const QString id = QStringLiteral("P%1B%2").arg(page).arg(i);
            add(c, composant(id, QStringLiteral("Button")), propriete(id, QStringLiteral("Action ") + id));
        }
    }
    // Added once, outside the page loop: the one component beyond Pages * FieldsPerPage.
    add(c, composant(QStringLiteral("BC"), QStringLiteral("Button")), propriete(QStringLiteral("BC"), QStringLiteral("Annuler"), QStringLiteral("CANCEL")));
    return c;
}

struct Stage
{
    // Declaration order matters: members are destroyed in reverse, so the window goes first, then
    // the stores, and last the directory holding their files.
    QTemporaryDir dir;
    std::unique_ptr<store::LocalStores> stores;
    ui::MobileWindow window;

    Stage()
    {
        stores = std::make_unique<store::LocalStores>(dir.filePath(QStringLiteral("stores")), &RemoteClassRegistry::instance());
        MobileSharedObject::setStores(stores.get());
        SessionIdentity::setUserCode(QStringLiteral("U1"));
        SessionIdentity::setNumclient(QStringLiteral("C1"));
        window.resize(ui::MobileWindow::DefaultSize);
        window.show();
        // A plain view sits at the bottom of the stack, so close has something to return to when
        // it pops the form.
        window.navigator()->pushView([] { return new ui::View; });
        QCoreApplication::processEvents();
    }
    // Clears the shared raw pointer before the member it points to is destroyed.
    ~Stage() { MobileSharedObject::setStores(nullptr); }

    // Pushes the form with its content: built and drawn on return.
    FicheView *open(const amf::Ptr<Serveur_Fiche_Content> &content)
    {
        QVariantMap request;
        auto config = RemoteObjectFactory::client_fiche_config();
        config->programme = QStringLiteral("bench.w");
        request.insert(QStringLiteral("ficheConfig"), QVariant::fromValue(config));
        request.insert(QStringLiteral("ficheContent"), QVariant::fromValue(content));
        window.navigator()->pushView<FicheView>(request);
        auto *fiche = qobject_cast<FicheView *>(window.navigator()->activeView());
        // Grabbing renders the window at once, so drawing falls inside the caller's timing instead
        // of waiting for the event loop.
        benchmark::DoNotOptimize(window.grab());
        return fiche;
    }
    void close()
    {
        window.navigator()->popView(ui::Navigator::Transition::None);
        // Outside a running event loop, processEvents alone leaves deleteLater objects alive;
        // sending their events here keeps closed forms from piling up between iterations.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
};

void BM_FormToFirstPage(benchmark::State &state)
{
    Stage stage;
    for (auto _ : state) {
        state.PauseTiming();
        auto content = longForm(); // as decoded: a fresh answer each time
        state.ResumeTiming();
        FicheView *fiche = stage.open(content);
        state.PauseTiming();
        // 5 * 60 + 1 = 301 components expected, so a partly built form can't pass as a fast one.
        if (!fiche || fiche->components().size() != Pages * FieldsPerPage + 1)
            state.SkipWithError("form not built");
        stage.close();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FormToFirstPage)->Unit(benchmark::kMillisecond);

void BM_PageChange(benchmark::State &state)
{
    Stage stage;
    FicheView *fiche = stage.open(longForm());
    // Every mandatory field changed, so that the page check lets the user on.
    for (IZunoComponent *field : fiche->components()) {
        // The cast yields null for other component types, which are left as they are.
        if (auto *box = dynamic_cast<ZunoTextBoxIOS *>(field))
            box->textInput()->setText(box->text() + QStringLiteral("!"));
    }
    for (auto _ : state) {
        // Rewinding is untimed: from the first of 5 pages, four forward moves are measured before
        // each return.
        if (fiche->lastPage()) {
            state.PauseTiming();
            while (!fiche->firstPage())
                fiche->previousPage();
            state.ResumeTiming();
        }
        fiche->nextPage();
        benchmark::DoNotOptimize(stage.window.grab());
    }
}
BENCHMARK(BM_PageChange)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Set before QApplication is constructed, since that is when Qt picks its platform plugin; a
    // value already in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // open pushes without naming a transition, so they are turned off for the whole process.
    ui::Navigator::setTransitionsEnabled(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
