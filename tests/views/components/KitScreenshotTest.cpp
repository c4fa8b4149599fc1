// Renders screens built from the kit offscreen to PNG files under
// $TRELMO_TEST_OUTPUT/kit, so that a person can look at them.
#include "components/MessageBox.h"
#include "components/MessageBoxesShown.h"
#include "frontal/TrelmoTextInput.h"
#include "frontal/WaitDialog.h"
#include "platform/ui/ActionBar.h"
#include "platform/ui/MobileWindow.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/PopupLayer.h"
#include "services/utilities/Ressources.h"
#include "services/utilities/RessourcesCSS.h"
#include "services/utilities/TrelmoLoading.h"
#include "services/utilities/ZunoPopupManager.h"
#include "views/components/GenericTitle.h"
#include "views/components/TraitementList.h"
#include "views/components/TrelmoRadioButton.h"
#include "views/components/skins/TrelmoButtonSkin.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "support/Screenshot.h"

namespace {

// All pictures of this suite go to one folder, including those saved without the helper below.
QString outputDir()
{
    return screenshot::outputDir(QStringLiteral("kit"));
}

// The tests here drop the returned image: no picture is compared with a stored one, and their
// checks read live widgets instead.
QImage save(QWidget &window, const QString &name)
{
    return screenshot::save(window, outputDir(), name);
}

// Makes a flat bar button without a parent; the screen hands it on through setNavigationContent or
// setActionContent. The object name lets the button be found by name.
QToolButton *barButton(const ui::Picture &picture, const char *name)
{
    auto *b = new QToolButton;
    b->setObjectName(QLatin1String(name));
    b->setIcon(picture.icon());
    b->setIconSize(QSize(32, 32));
    b->setAutoRaise(true);
    b->setFixedSize(48, 48);
    b->setFocusPolicy(Qt::NoFocus); // touch targets, not keyboard stops
    return b;
}

// A screen such as the list and scan screens are made of: rows of a list,
// a title band, scan events as radio buttons, an input and buttons.
class DemoScreen : public ui::View
{
public:
    DemoScreen()
    {
        setTitle(QStringLiteral("Ordres de transport"));
        setNavigationContent({barButton(Ressources::navigate_left_flat, "backButton")});
        setActionContent({barButton(Ressources::imgSearch, "magnifierButton"),
                          barButton(Ressources::img_down, "menuButton")});
        // The actions are children of the screen and so go when it goes. The ViewMenu test opens
        // the menu they fill.
        setViewMenuItems({new QAction(Ressources::icon_new.icon(), QStringLiteral("Nouveau"), this),
                          new QAction(Ressources::icon_trt.icon(), QStringLiteral("Traitements"), this),
                          new QAction(Ressources::icon_modele.icon(), QStringLiteral("Modèles"), this),
                          new QAction(Ressources::icon_f2.icon(), QStringLiteral("Requêtes"), this),
                          new QAction(Ressources::icon_filter.icon(), QStringLiteral("Tri"), this)});

        RessourcesCSS *css = Ressources::css();
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(12, 12, 12, 12);
        column->setSpacing(8);

        auto *search = new TrelmoTextInput(this);
        search->setPlaceholderText(QStringLiteral("Rechercher"));
        column->addWidget(search);

        // Texts are UTF-8 literals and need fromUtf8 below, because they hold accents and an
        // arrow; the state names are plain ASCII keys for the style lookup.
        const struct
        {
            const char *left, *right, *state;
            ui::Picture picture;
        } rows[] = {
            {"OT 2024-0187  Lyon → Grenoble", "Livré", "missionStateDone", Ressources::icon_package_ok},
            {"OT 2024-0188  Villeurbanne", "En attente d'envoi", "missionStatePending", Ressources::icon_loadTruck},
            {"OT 2024-0191  Saint-Priest", "Reçu par le TMS. Note!", "missionStateError", Ressources::icon_package_error},
            {"OT 2024-0192  Vénissieux", "A scanner", "missionStateUntreated", Ressources::icon_package},
        };
        for (const auto &r : rows) {
            auto *row = new QWidget(this);
            // Without this a plain child widget does not paint its palette's Window colour, and
            // the state colour would not show.
            row->setAutoFillBackground(true);
            QPalette p = row->palette();
            // The state name picks the row's background from the style sheet object.
            // QColor::fromRgb ignores any alpha in the value, so the row is opaque.
            p.setColor(QPalette::Window, QColor::fromRgb(css->BackgroungColor(QLatin1String(r.state))));
            row->setPalette(p);
            row->setMinimumHeight(56);
            auto *line = new QHBoxLayout(row);
            line->setContentsMargins(10, 4, 12, 4);
            auto *icon = new QLabel(row);
            icon->setPixmap(r.picture.pixmap(QSize(32, 32)));
            auto *left = new QLabel(QString::fromUtf8(r.left), row);
            auto *right = new QLabel(QString::fromUtf8(r.right), row);
            QFont bold = left->font();
            bold.setBold(true);
            left->setFont(bold);
            line->addWidget(icon);
            // The stretch gives spare width to the order text, which pushes the state text to the
            // right edge.
            line->addWidget(left, 1);
            line->addWidget(right);
            column->addWidget(row);
        }

        auto *band = new GenericTitle(this);
        // The size must be set before Label: the text field takes the band's width at that moment,
        // and a later resize by the layout does not widen it.
        band->resize(456, 30);
        band->Background(QStringLiteral("0x8475AE"));
        band->Foreground(QStringLiteral("0xFFFFFF"));
        band->Label(QStringLiteral("Flashage Libre : 3 / 12 colis"));
        column->addWidget(band);

        auto *events = new QGridLayout;
        events->setSpacing(8);
        // A button group is exclusive by default, so checking one scan event unchecks the others.
        auto *group = new QButtonGroup(this);
        const struct
        {
            const char *text;
            quint32 colour;
        } anomalies[] = {{"Colis\nconforme", 0x9FCF67}, {"Colis\nendommagé", 0xF0A030}, {"Colis\nmanquant", 0xE0605A}};
        int i = 0;
        for (const auto &a : anomalies) {
            auto *b = new TrelmoRadioButton(this);
            b->setMultilineDisplay(QString::fromUtf8(a.text));
            b->setBackgroungColorOnSelected(a.colour);
            group->addButton(b);
            // Only the first button starts checked, so the picture shows both the selected and the
            // unselected look.
            b->setChecked(i == 0);
            // The increment comes last, after i has served for the checked state; the three
            // buttons land in columns 0, 1 and 2 of row 0.
            events->addWidget(b, 0, i++);
        }
        column->addLayout(events);

        auto *buttons = new QHBoxLayout;
        auto *ok = new QPushButton(QStringLiteral("Valider"), this);
        auto *cancel = new QPushButton(QStringLiteral("Annuler"), this);
        buttons->addWidget(ok);
        buttons->addWidget(cancel);
        column->addLayout(buttons);
        // Takes the height left over, so the rows above keep their size instead of spreading down
        // the window.
        column->addStretch(1);
    }
};

// Gives each test its own window with one DemoScreen already on show. Popups and boxes are laid
// over that screen.
class KitScreenshotTest : public ::testing::Test
{
protected:
    // Runs once before the first test of the suite. The application takes ownership of the style
    // and keeps it for the widgets made later.
    static void SetUpTestSuite() { QApplication::setStyle(new TrelmoButtonSkin); }

    void SetUp() override
    {
        window.navigator()->pushView([] { return new DemoScreen; });
        window.show();
        // Pictures and visibility checks need a window that is really exposed; if it does not
        // appear in time, the test stops here.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    void TearDown() override
    {
        // The window is a member and is destroyed only after TearDown, so the popup is removed and
        // queued deletions are run while it still exists.
        ZunoPopupManager::removePopup();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Looks up the active view on each call, so after a push it returns the new screen and not the
    // one from SetUp.
    QWidget *screen() { return window.navigator()->activeView(); }

    // Opens the action popup over the current screen with seven entries, one of them bold to show
    // that variant.
    TraitementList *showActions()
    {
        QList<TraitementEntry> entries;
        const struct
        {
            const char *label;
            ui::Picture icon;
            bool bold;
        } items[] = {
            {"Ouvrir", Ressources::icon_open, false},
            {"Supprimer", Ressources::icon_delete, false},
            {"Livraison effectuée", Ressources::icon_trt, false},
            {"Imprimer le bon", Ressources::icon_print, false},
            {"Modèle : Exploitation", Ressources::icon_modele, true},
            {"Envoyer par mail", Ressources::icon_mail, false},
            {"Flashage Libre", Ressources::icon_package_barcode, false},
        };
        for (const auto &it : items) {
            TraitementEntry e;
            e.label = QString::fromUtf8(it.label);
            e.icon = it.icon;
            e.bold = it.bold;
            entries.append(e);
        }
        auto *list = new TraitementList;
        list->show(screen(), entries, QStringLiteral("Fonctions"));
        return list;
    }

    // Declared in the fixture and not in the tests, so it outlives locals that have it as parent,
    // such as the wait dialog.
    ui::MobileWindow window;
};

} // namespace

TEST_F(KitScreenshotTest, ScreenWithActionBar)
{
    EXPECT_TRUE(window.navigator()->actionBar()->isVisible());
    save(window, QStringLiteral("screen.png"));
}

TEST_F(KitScreenshotTest, ScreenWithActionPopup)
{
    showActions();
    save(window, QStringLiteral("screen-action-popup.png"));
    // Read from the widgets, so a popup that failed to open makes the test fail even though a
    // picture was written.
    const QStringList texts = screenshot::shownTexts(window);
    for (const char *text : {"Fonctions", "Ouvrir", "Envoyer par mail"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << text;
}

TEST_F(KitScreenshotTest, MessageBoxOverTheActionPopup)
{
    // Opened first, so that there is a popup for the box to cover.
    showActions();
    MessageBox *box = MessageBox::show(screen(), MessageBox::MB_YESNO, Ressources::IC_HELP, QStringLiteral("Suppression"),
                                       QString::fromUtf8("Confirmez vous la suppression de l'enregistrement sélectionné ?"));
    save(window, QStringLiteral("screen-message-box.png"));
    // The box stands in front of the popup.
    EXPECT_EQ(ui::PopupLayer::of(&window)->frontPopup(), box);
    EXPECT_TRUE(screenshot::shownTexts(window).contains(QStringLiteral("Suppression")));
}

TEST_F(KitScreenshotTest, MessageBoxTypes)
{
    // One row for each box: type, icon, texts and picture file. The last row repeats a server
    // error at length to show how the box copes with text far longer than usual.
    const struct
    {
        QString type;
        ui::Picture icon;
        const char *title, *text, *file;
    } boxes[] = {
        {MessageBox::MB_OK, Ressources::IC_CANCEL, "Erreur",
         "Une erreur est survenue. Veuillez réitérer.\n'Server.Error' -> délai dépassé", "box-ok.png"},
        {MessageBox::MB_OKCANCEL, Ressources::IC_HELP, "Question", "Voulez-vous enregistrer les modifications ?",
         "box-okcancel.png"},
        {MessageBox::MB_PENDING, Ressources::IC_SAVE, "Traitement", "Traitement de la signature...", "box-pending.png"},
        {MessageBox::MB_OK, Ressources::IC_ALERT, "Connexion", "Identifiant ou mot de passe incorrect.", "box-alert.png"},
        {MessageBox::MB_OK, Ressources::IC_CANCEL, "Erreur",
         "Une erreur est survenue. Veuillez réitérer.\n'Server.Processing' -> System.NullReferenceException: "
         "La référence d'objet n'est pas définie à une instance d'un objet. à Tracabilite.Fiche.Evenement(Int32 recid) "
         "à Tracabilite.Fiche.Evenement(Int32 recid) à Tracabilite.Fiche.Evenement(Int32 recid) "
         "à Tracabilite.Fiche.Evenement(Int32 recid) à Tracabilite.Fiche.Evenement(Int32 recid) "
         "à Tracabilite.Fiche.Evenement(Int32 recid) à Tracabilite.Fiche.Evenement(Int32 recid) "
         "à Tracabilite.Fiche.Evenement(Int32 recid) à Tracabilite.Fiche.Evenement(Int32 recid) "
         "à Tracabilite.Fiche.Evenement(Int32 recid) à Tracabilite.Fiche.Evenement(Int32 recid) "
         "à Tracabilite.Fiche.Evenement(Int32 recid) à Tracabilite.Fiche.Evenement(Int32 recid) "
         "à Tracabilite.Fiche.Evenement(Int32 recid) à Tracabilite.Fiche.Evenement(Int32 recid) "
         "à Tracabilite.Fiche.Evenement(Int32 recid) à Tracabilite.Fiche.Evenement(Int32 recid) "
         "à Tracabilite.Fiche.Evenement(Int32 recid) à Tracabilite.Fiche.Evenement(Int32 recid) "
         "à Tracabilite.Fiche.Evenement(Int32 recid) à Tracabilite.Fiche.Evenement(Int32 recid) "
         "à Tracabilite.Fiche.Evenement(Int32 recid) à Tracabilite.Fiche.Evenement(Int32 recid) "
         "à Tracabilite.Fiche.Evenement(Int32 recid) à Tracabilite.Fiche.Evenement(Int32 recid) "
         "à Tracabilite.Fiche.Evenement(Int32 recid) à Tracabilite.Fiche.Evenement(Int32 recid) "
         "à Tracabilite.Fiche.Evenement(Int32 recid) à Tracabilite.Fiche.Evenement(Int32 recid) "
         "à Tracabilite.Fiche.Evenement(Int32 recid) à Tracabilite.Fiche.Evenement(Int32 recid) "
         "à Tracabilite.Fiche.Evenement(Int32 recid) à Tracabilite.Fiche.Evenement(Int32 recid) "
         "à Tracabilite.Fiche.Evenement(Int32 recid) à Tracabilite.Fiche.Evenement(Int32 recid) "
         "à Tracabilite.Fiche.Evenement(Int32 recid) à Tracabilite.Fiche.Evenement(Int32 recid)",
         "box-long-text.png"},
    };
    for (const auto &b : boxes) {
        MessageBox *box = MessageBox::show(screen(), b.type, b.icon, QString::fromUtf8(b.title), QString::fromUtf8(b.text));
        save(window, QLatin1String(b.file));
        EXPECT_TRUE(screenshot::shownTexts(window).contains(QString::fromUtf8(b.title))) << b.file;
        // The box must be gone before the next one opens, or it would be in the next picture too.
        // Its deletion is deferred and is therefore run by hand.
        box->dispose();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(KitScreenshotTest, WaitIndicator)
{
    // A local child of the window: it is destroyed at the end of the test, before the window, and
    // so is not deleted twice.
    WaitDialog wait(&window);
    wait.display(screen());
    // Steps the animation by hand, so the picture shows it three steps on without waiting for a
    // timer.
    for (int i = 0; i < 3; ++i)
        wait.animation()->onTimerComplete();
    save(window, QStringLiteral("screen-wait.png"));
    // On show, whole, within the window.
    EXPECT_TRUE(wait.isVisible());
    // The dialog's top left corner is mapped into window coordinates, because its own position is
    // relative to its parent. The check fails if any edge sticks out.
    EXPECT_TRUE(window.rect().contains(QRect(wait.mapTo(&window, QPoint()), wait.size())));
    wait.dismiss();
}

TEST_F(KitScreenshotTest, ViewMenu)
{
    window.navigator()->openViewMenu();
    // Checked apart from the picture, which would be saved just the same with the menu closed.
    EXPECT_TRUE(window.navigator()->isViewMenuOpen());
    save(window, QStringLiteral("screen-view-menu.png"));
}

TEST_F(KitScreenshotTest, AllPictures)
{
    const QList<ui::Picture> pictures = Ressources::pictures();
    const int columns = 6, cell = 120;
    // Rounds the number of rows up: 13 pictures in 6 columns give (13 + 5) / 6 = 3 rows, so the
    // sheet is 720 by 360.
    QImage sheet(columns * cell, ((pictures.size() + columns - 1) / columns) * cell, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels. This opaque colour is also what the check below takes
    // to mean that nothing was drawn.
    sheet.fill(QColor(0xF3, 0xF2, 0xF8));
    QPainter p(&sheet);
    QFont font = QApplication::font();
    font.setPixelSize(10);
    p.setFont(font);
    for (int i = 0; i < pictures.size(); ++i) {
        const ui::Picture &pic = pictures.at(i);
        // Fills the sheet row by row: picture 8 lies in column 2 of row 1, so its cell begins at
        // (240, 120).
        const QRect box((i % columns) * cell, (i / columns) * cell, cell, cell);
        QSize size = pic.size();
        // Fits the picture into 72 by 72 and keeps its shape: 100 by 50 becomes 72 by 36.
        size.scale(QSize(72, 72), Qt::KeepAspectRatio);
        // Centred across the cell and within the 72 pixels that start 12 below its top: a height
        // of 36 leaves 18 above and below.
        const QRect target(box.center().x() - size.width() / 2, box.top() + 12 + (72 - size.height()) / 2, size.width(),
                           size.height());
        // Rendered at twice the target size and scaled down while drawing.
        p.drawImage(target, pic.image(size * 2));
        p.setPen(QColor(0x2D, 0x2A, 0x40));
        // The caption starts 90 pixels down, below the picture's area, which ends at 84. It
        // therefore cannot pass for a drawn picture in the check below.
        p.drawText(QRect(box.left() + 2, box.top() + 90, cell - 4, 28), Qt::AlignHCenter | Qt::TextWrapAnywhere, pic.id());
    }
    // Finish painting before the sheet is saved and its pixels are read.
    p.end();
    const QString path = outputDir() + QStringLiteral("/pictures.png");
    EXPECT_TRUE(sheet.save(path));
    // Every picture but the empty one drew something in its place.
    for (int i = 0; i < pictures.size(); ++i) {
        if (pictures.at(i).id() == QLatin1String("icon_nothing"))
            continue;
        // The same 72 pixel band in which the picture was placed: 24 is half of what remains of
        // the cell's width, (120 - 72) / 2.
        const QRect place((i % columns) * cell + 24, (i / columns) * cell + 12, 72, 72);
        bool drawn = false;
        // Both loops stop at the first pixel that differs from the background, so only an empty
        // place is searched in full.
        for (int y = place.top(); y <= place.bottom() && !drawn; ++y) {
            for (int x = place.left(); x <= place.right() && !drawn; ++x)
                drawn = sheet.pixelColor(x, y) != QColor(0xF3, 0xF2, 0xF8);
        }
        EXPECT_TRUE(drawn) << qPrintable(pictures.at(i).id());
    }
}

// The box stands at the window's centre while the screen under it still
// slides in.
TEST_F(KitScreenshotTest, MessageBoxDuringAScreenChange)
{
    // The switch is static and shared by all navigators, so the old value is kept and put back for
    // the tests that follow.
    const bool transitions = ui::Navigator::transitionsEnabled();
    ui::Navigator::setTransitionsEnabled(true);
    // A second screen over the one from SetUp; with transitions on, it starts off its final place
    // and slides in.
    window.navigator()->pushView([] { return new DemoScreen; });
    MessageBox::show(screen(), MessageBox::MB_OK, Ressources::IC_ALERT, QStringLiteral("Not supported"),
                     QStringLiteral("The Camera is not supported..."));
    // Can be put back already, as the slide has begun; the position check below shows that it is
    // still under way.
    ui::Navigator::setTransitionsEnabled(transitions);
    // At once, while the new screen is still on its way in.
    EXPECT_NE(screen()->x(), 0);
    const QString path = outputDir() + QStringLiteral("/message-box-screen-change.png");
    EXPECT_TRUE(window.grab().save(path)) << path.toStdString();
    // Removes the box through the window, since no pointer to it was kept.
    messageboxes::disposeAll(&window);
}
