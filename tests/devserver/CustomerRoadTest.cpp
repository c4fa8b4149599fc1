// A person changes a customer on the development server with the mouse and
// the keyboard only: the row and its popup, typed text, the page buttons,
// the contacts and back, a photo chosen in the file chooser, a signature
// drawn, OK refused once and then accepted, and the list's row changed.
#include "DevServerRoadFixture.h"
#include "SampleDelivery.h"

#include "TrelmoMobiliteContextFixture.h"
#include "components/MessageBox.h"
#include "frontal/CarouselEntry.h"
#include "frontal/TrelmoTextInput.h"
#include "lib/ExternalComponents/SignatureCapture.h"
#include "platform/ui/Navigator.h"
#include "plenor/fiche/ZunoPictureButton.h"
#include "plenor/fiche/ZunoSignatureButton.h"
#include "plenor/fiche/ZunoTextBoxIOS.h"
#include "plenor/fiche/skins/ZunoPictureButtonSkin.h"
#include "services/utilities/ZunoPopupManager.h"
#include "support/Screenshot.h"
#include "views/AccueilView.h"
#include "views/FicheView.h"
#include "views/SignatureView.h"
#include "views/SuiviView.h"
#include "views/components/TraitementList.h"
#include "views/lists/SuiviList.h"
#include "views/lists/TileGrid.h"
#include "views/models/CarouselModel.h"
#include "views/models/SuiviModel.h"
#include "views/components/TraitementListModel.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Walks one customer form through a single long test, each step starting from the screen and the
// pointers the step before left behind. Set-up logs in and leaves the home tiles on show. From
// there every tap goes through the base's click, which refuses a hidden widget, and WAIT_FOR runs
// the event loop until the answer shows. Message boxes are looked up by title at each use, and
// answered before the next step so that none is mistaken for a later one. The row's recid, kept
// from the start, finds the changed customer again at the end.
class CustomerRoadTest : public devserver::SkinnedRoadTest
{
protected:
    void SetUp() override
    {
        // The folder must exist before the walk, since the photo and the chooser's home directory
        // are placed in it. A fatal failure here or in the login keeps the test body from running,
        // but TearDown still runs.
        ASSERT_TRUE(photos.isValid());
        startLoggedIn(QStringLiteral("Demo"));
    }

    void TearDown() override
    {
        // Popup and boxes go while the window still stands: disposeBoxes finds them through the
        // window's popup layer, and closeWindow then destroys the window and flushes its deferred
        // deletions. The session is reset last.
        ZunoPopupManager::removePopup();
        disposeBoxes();
        closeWindow();
        fixture::resetSession();
    }

    // The one box on show with that title, else null.
    MessageBox *box(const QString &title) const
    {
        // Hidden boxes are not in this list, and it runs oldest first, so of two boxes with the
        // same title the older is returned.
        for (MessageBox *b : boxes()) {
            if (b->title() == title)
                return b;
        }
        return nullptr;
    }

    // Clicks a text box, selects what it holds and types over it.
    static void typeOver(ZunoTextBoxIOS *field, const QString &text)
    {
        // A missing field ends only this helper: the test is marked failed, but the caller goes on
        // to its next line.
        ASSERT_TRUE(field);
        click(field->textInput());
        // With everything selected, the first character typed replaces the old value instead of
        // adding to it.
        QTest::keyClick(field->textInput(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field->textInput(), text);
    }

    static ZunoTextBoxIOS *textBox(FicheView *fiche, const char *id)
    {
        // Gives null both for an unknown id and for a component of another kind; typeOver checks
        // for it.
        return dynamic_cast<ZunoTextBoxIOS *>(fiche->component(QString::fromLatin1(id)));
    }

    static QPushButton *okOf(FicheView *fiche)
    {
        // The form itself tells the id of its OK button, so the same helper serves the customer
        // form and its contacts.
        return qobject_cast<QPushButton *>(fiche->component(fiche->idOk())->widget());
    }

    void saveScreenshot(const QString &name) { screenshot::save(*window, screenshot::outputDir(QString()), name); }

    // Removed with its contents when the fixture is destroyed.
    QTemporaryDir photos;
};

TEST_F(CustomerRoadTest, ACustomerIsChangedThroughEveryPageAndSaved)
{
    // The "Clients" tile.
    ASSERT_TRUE(tapTile(QStringLiteral("Clients")));
    SuiviView *list = nullptr;
    // The pointer is read afresh at each poll, as the active view changes from the home screen to
    // the list. More than three rows must be in before one is clicked.
    WAIT_FOR((list = top<SuiviView>()) && !list->isWaiting() && list->model()->rowCount() > 3);
    QCoreApplication::processEvents();

    // The second row, then "Ouvrir" in its popup.
    const int row = 1;
    const SuiviRow before = list->model()->rowAt(row);
    const QString recid = before.recid();
    SuiviList *rows = list->list();
    // visualRect answers in viewport coordinates, so the click goes to the viewport and not to the
    // list widget.
    click(rows->viewport(), rows->visualRect(rows->model()->index(row, 0)).center());
    TraitementList *popup = nullptr;
    WAIT_FOR((popup = qobject_cast<TraitementList *>(ZunoPopupManager::currentPopup())) && popup->isVisible());
    QModelIndex open;
    // The entry is found by its text, so its place in the popup does not matter; without a match
    // the index stays invalid.
    for (int i = 0; i < popup->model()->rowCount(); ++i) {
        if (popup->model()->index(i, 0).data().toString() == QStringLiteral("Ouvrir"))
            open = popup->model()->index(i, 0);
    }
    ASSERT_TRUE(open.isValid());
    click(popup->liste()->viewport(), popup->liste()->visualRect(open).center());
    FicheView *fiche = nullptr;
    WAIT_FOR((fiche = top<FicheView>()) && fiche->ficheContent());

    // No camera here: the field says so, and the box is answered.
    WAIT_FOR(box(QStringLiteral("Not supported")));
    click(box(QStringLiteral("Not supported"))->okayBtn());
    WAIT_FOR(boxes().isEmpty());

    // Page 1: the name and the town; the server answers the town.
    typeOver(textBox(fiche, "NOM"), QStringLiteral("Transports Roux"));
    typeOver(textBox(fiche, "VILLE"), QStringLiteral("grenoble"));
    // Tab takes the focus out of the town field, as a person moving on would, and the server's
    // answer is awaited after that.
    QTest::keyClick(textBox(fiche, "VILLE")->textInput(), Qt::Key_Tab);
    WAIT_FOR(box(QStringLiteral("Ville")));
    EXPECT_EQ(box(QStringLiteral("Ville"))->message(), QStringLiteral("Code postal de GRENOBLE : 38000."));
    click(box(QStringLiteral("Ville"))->okayBtn());
    WAIT_FOR(boxes().isEmpty());
    // Nothing was typed in this field: the postcode comes from the server's answer.
    EXPECT_EQ(textBox(fiche, "CP")->text(), QStringLiteral("38000"));
    click(fiche->nextBlock());
    // Pages count from 1. If the form stays on page 1, the first box's message is printed as the
    // likely reason.
    ASSERT_EQ(fiche->currentPage(), 2) << (boxes().isEmpty() ? "" : boxes().first()->message().toStdString());

    // Page 2: the contacts open as a child form and come back.
    click(fiche->component(QStringLiteral("BCONT"))->widget());
    FicheView *contacts = nullptr;
    // Both forms are FicheView, so the type alone would match the customer form still on top; the
    // comparison waits for the child.
    WAIT_FOR((contacts = top<FicheView>()) && contacts != fiche && contacts->ficheContent());
    EXPECT_TRUE(contacts->title().startsWith(QStringLiteral("Contacts de ")));
    click(okOf(contacts));
    WAIT_FOR(top<FicheView>() == fiche);
    EXPECT_EQ(textBox(fiche, "NOM")->text(), QStringLiteral("TRANSPORTS ROUX"));

    // On to the last page.
    while (fiche->currentPage() < fiche->lastPageDispo()) {
        // The assertion also bounds the loop: a page that refuses to advance fails the test
        // instead of being clicked forever.
        const int page = fiche->currentPage();
        click(fiche->nextBlock());
        ASSERT_EQ(fiche->currentPage(), page + 1);
    }

    // A JPEG through the chooser, which opens on the pictures folder: the
    // photo is picked in its list and opened.
    QImage shot(800, 600, QImage::Format_RGB32);
    shot.fill(QColor(0x3366AA));
    // QImage::save does not create folders, so the directory is made first.
    ASSERT_TRUE(QDir().mkpath(photos.filePath(QStringLiteral("Pictures"))));
    ASSERT_TRUE(shot.save(photos.filePath(QStringLiteral("Pictures/quai.jpg")), "JPEG"));
    auto *pictures = dynamic_cast<ZunoPictureButton *>(fiche->component(SampleDelivery::PHOTO));
    ASSERT_TRUE(pictures);
    QFileDialog *chooser = nullptr;
    {
        // Qt looks for the pictures folder under the home directory, unless the user's XDG
        // configuration names another. Both variables point into the temporary folder during the
        // click only, as they belong to the whole process.
        const QByteArray home = qgetenv("HOME");
        // qgetenv gives an empty value for an unset variable too, so this flag decides between
        // restoring and unsetting.
        const bool hadConfig = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
        const QByteArray config = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", photos.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", photos.filePath(QStringLiteral(".config")).toLocal8Bit());
        click(pictures->skin()->grpBrowseFile);
        qputenv("HOME", home);
        if (hadConfig)
            qputenv("XDG_CONFIG_HOME", config);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }
    WAIT_FOR((chooser = window->findChild<QFileDialog *>()) && chooser->isVisible());
    // This is the object name inside Qt's own file dialog; a native one would have no such child.
    auto *files = chooser->findChild<QListView *>(QStringLiteral("listView"));
    ASSERT_TRUE(files);
    // The dialog's model reads the folder in the background, so the single file is awaited before
    // it is clicked.
    WAIT_FOR(files->model()->rowCount(files->rootIndex()) == 1);
    QCoreApplication::processEvents();
    const QModelIndex file = files->model()->index(0, 0, files->rootIndex());
    EXPECT_EQ(file.data().toString(), QStringLiteral("quai.jpg"));
    click(files->viewport(), files->visualRect(file).center());
    auto *buttons = chooser->findChild<QDialogButtonBox *>();
    ASSERT_TRUE(buttons);
    click(buttons->button(QDialogButtonBox::Open));
    WAIT_FOR(pictures->isModified());

    // The signature, drawn and named.
    auto *signature = dynamic_cast<ZunoSignatureButton *>(fiche->component(SampleDelivery::SIGNATURE));
    ASSERT_TRUE(signature);
    click(signature);
    WAIT_FOR(signature->sigView() && signature->sigView()->isVisible());
    SignatureCapture *pad = signature->sigView()->sig();
    QTest::mousePress(pad, Qt::LeftButton, {}, QPoint(30, 40));
    for (int step = 1; step <= 10; ++step) {
        const QPointF at(30 + step * 20, 40 + (step % 3) * 15);
        // A drag has no button that caused the move, only one held down, hence NoButton followed
        // by LeftButton. The points zigzag: step 1 is (50, 55), step 2 (70, 70), step 3 (90, 40),
        // and step 10 ends at (230, 55), where the button is released.
        QMouseEvent move(QEvent::MouseMove, at, pad->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(pad, &move);
    }
    QTest::mouseRelease(pad, Qt::LeftButton, {}, QPoint(230, 55));
    click(signature->sigView()->nameSignature());
    QTest::keyClicks(signature->sigView()->nameSignature(), QStringLiteral("M. Roux"));
    click(signature->sigView()->okButton());
    WAIT_FOR(signature->isModified());

    // OK: refused once with the server's message, the form kept.
    click(okOf(fiche));
    WAIT_FOR(box(QStringLiteral("Contr\u00f4le du client")));
    EXPECT_EQ(top<FicheView>(), fiche);
    click(box(QStringLiteral("Contr\u00f4le du client"))->okayBtn());
    WAIT_FOR(boxes().isEmpty());
    EXPECT_EQ(textBox(fiche, "NOM")->text(), QStringLiteral("TRANSPORTS ROUX"));
    // The refusal must not lose the chosen photo, which the second OK still has to send.
    EXPECT_TRUE(pictures->isModified());

    // OK again: saved, the pictures named, the list's row changed.
    click(okOf(fiche));
    WAIT_FOR(top<SuiviView>() == list);
    // Two OKs were clicked, but the refused one does not count.
    EXPECT_EQ(company.records().validationsAccepted(), 1);
    WAIT_FOR(box(QStringLiteral("Livraison")));
    const QString received = box(QStringLiteral("Livraison"))->message();
    // The check stops after "1000x", leaving the rest of the size open.
    EXPECT_TRUE(received.startsWith(QStringLiteral("Fiche enregistr\u00e9e. Re\u00e7u : Picture_21_0.jpg 1000x")))
        << received.toStdString();
    EXPECT_TRUE(received.contains(QStringLiteral("imgSig_22.jpg "))) << received.toStdString();
    saveScreenshot(QStringLiteral("road-customer-saved.png"));
    click(box(QStringLiteral("Livraison"))->okayBtn());
    // Looks the customer up by recid, so a reordered list does not matter. An absent row gives an
    // empty SuiviRow, and the wait below simply polls again.
    auto shown = [&] {
        for (int i = 0; i < list->model()->rowCount(); ++i) {
            if (list->model()->rowAt(i).recid() == recid)
                return list->model()->rowAt(i);
        }
        return SuiviRow();
    };
    WAIT_FOR(shown().cell(2) == QStringLiteral("TRANSPORTS ROUX"));
    EXPECT_EQ(shown().cell(5), QStringLiteral("GRENOBLE"));
    EXPECT_EQ(shown().cell(4), QStringLiteral("38000"));
}

} // namespace
