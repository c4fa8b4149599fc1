#pragma once

// What the tests that walk the app against the development server share: the
// server on a free loopback port, the main window, the login, the waits, the
// message boxes on show, and the set-ups the lists and the mission pool want.

#include "DevServer.h"
#include "SampleCompany.h"
#include "SampleForms.h"

#include "TrelmoMobilite.h"
#include "TrelmoMobiliteContext.h"
#include "TrelmoMobiliteContextFixture.h"
#include "components/MessageBox.h"
#include "components/MessageBoxesShown.h"
#include "frontal/CarouselEntry.h"
#include "frontal/RemoteClassRegistry.h"
#include "frontal/model/AMFProxy.h"
#include "model/MissionPoolManager.h"
#include "platform/amf/Value.h"
#include "platform/credentials/MemoryCredentialStore.h"
#include "platform/ui/MobileWindow.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/PopupLayer.h"
#include "services/utilities/ZunoPopupManager.h"
#include "views/AccueilView.h"
#include "views/LoginView.h"
#include "views/SuiviView.h"
#include "views/lists/TileGrid.h"
#include "views/models/CarouselModel.h"
#include "views/components/skins/TrelmoButtonSkin.h"
#include "views/models/SuiviModel.h"

#include <QApplication>
#include <QCoreApplication>
#include <QList>
#include <QPushButton>
#include <QString>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// Runs the event loop until the condition holds; fails the test after 10 s.
#define WAIT_FOR(condition) ASSERT_TRUE(QTest::qWaitFor([&] { return bool(condition); }, 10000)) << #condition

namespace devserver {

// The delivery page's photo field tells that this machine has no camera: the
// box is put away so that the test goes on with the form.
inline void disposeNotSupported(const QList<MessageBox *> &boxes)
{
    for (MessageBox *box : boxes) {
        if (box->title() == QLatin1String("Not supported"))
            box->dispose();
    }
}

// What the sample forms answer to an operation, the answer checked.
inline amf::Value served(SampleForms &forms, const QString &operation, const amf::Value &argument)
{
    amf::Value result;
    QString fault;
    EXPECT_TRUE(forms.answer(operation, {argument}, &result, &fault)) << fault.toStdString();
    return result;
}

class RoadTest : public ::testing::Test
{
protected:
    // A fresh session pointed at the server, listening on a free port.
    void startServer()
    {
        fixture::resetSession();
        ctx = TrelmoMobiliteContext::instance();
        ctx->setCredentialStore(new credentials::MemoryCredentialStore);
        const quint16 port = server.listen(0);
        ASSERT_NE(port, 0);
        root = QStringLiteral("http://127.0.0.1:%1").arg(port);
        ctx->platForm = Platform(root);
    }

    // The main window; at the phone's size, laid out, unless told otherwise.
    void openWindow(bool mobileSize = true)
    {
        window = std::make_unique<TrelmoMobilite>();
        if (mobileSize)
            window->resize(ui::MobileWindow::DefaultSize);
        window->show();
        if (mobileSize)
            QCoreApplication::processEvents();
    }

    void closeWindow()
    {
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Fills the login screen and connects.
    void fillLogin(const QString &user, const QString &password, const QString &client)
    {
        auto *login = qobject_cast<LoginView *>(nav()->activeView());
        ASSERT_TRUE(login);
        login->login()->setText(user);
        login->pwd()->setText(password);
        login->societe()->setText(client);
        login->connectButton()->click();
    }

    // The server, the window and the sample user logged in on the home tiles.
    void startLoggedIn(const QString &user, bool mobileSize = true)
    {
        startServer();
        ASSERT_FALSE(HasFatalFailure());
        openWindow(mobileSize);
        fillLogin(user, QStringLiteral("demo"), QStringLiteral("demo"));
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(waitForHome());
    }

    static bool waitFor(const std::function<bool()> &condition, int timeout = 10000)
    {
        return QTest::qWaitFor(condition, timeout);
    }

    bool waitForHome(int timeout = 10000)
    {
        return waitFor([&] { return home() != nullptr; }, timeout);
    }

    ui::Navigator *nav() const { return window->navigator(); }
    ui::View *active() const { return nav()->activeView(); }
    AccueilView *home() const { return qobject_cast<AccueilView *>(nav()->activeView()); }
    template<class T>
    T *top() const
    {
        return qobject_cast<T *>(nav()->activeView());
    }

    // A tap on a widget on show, at its centre unless told.
    static void click(QWidget *widget, QPoint at = {})
    {
        ASSERT_TRUE(widget);
        ASSERT_TRUE(widget->isVisible()) << widget->metaObject()->className();
        QTest::mouseClick(widget, Qt::LeftButton, {}, at.isNull() ? widget->rect().center() : at);
    }

    // Taps the home tile of that label, as a finger would, once the home
    // screen shows it; false when it never does.
    bool tapTile(const QString &label)
    {
        QModelIndex tile;
        const bool shown = waitFor([&] {
            AccueilView *tiles = home();
            for (int i = 0; tiles && i < tiles->tiles()->rowCount(); ++i) {
                const QModelIndex index = tiles->tiles()->index(i);
                if (index.data(CarouselModel::EntryRole).value<CarouselEntry>().label == label)
                    tile = index;
            }
            return tile.isValid();
        });
        if (!shown)
            return false;
        QCoreApplication::processEvents();
        TileGrid *grid = home()->grpMenu();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(tile).center());
        return true;
    }

    QList<MessageBox *> boxes() const
    {
        return messageboxes::shown(window.get());
    }

    // Every message box, on show or not, put away.
    void disposeBoxes() { messageboxes::disposeAll(window.get()); }

    TrelmoMobiliteContext *ctx = nullptr;
    SampleCompany company;
    DevServer server{&company, &RemoteClassRegistry::instance()};
    std::unique_ptr<TrelmoMobilite> window;
    QString root;
};

// The app's button skin for the whole suite, so that the screens look as they
// do in the app.
class SkinnedRoadTest : public RoadTest
{
protected:
    static void SetUpTestSuite()
    {
        if (!qobject_cast<TrelmoButtonSkin *>(QApplication::style()))
            QApplication::setStyle(new TrelmoButtonSkin);
    }
};

// The server and the window on the login screen.
class LoginRoadTest : public SkinnedRoadTest
{
protected:
    void SetUp() override
    {
        startServer();
        ASSERT_FALSE(HasFatalFailure());
        openWindow();
    }
};

// The sample user on the home tiles, on the way to the lists.
class ListRoadTest : public SkinnedRoadTest
{
protected:
    void SetUp() override
    {
        startLoggedIn(QStringLiteral("Demo"));
        ASSERT_FALSE(HasFatalFailure());
    }

    void TearDown() override
    {
        ZunoPopupManager::removePopup();
        closeWindow();
        AMFProxy::instance()->faultfuncCallback = {};
    }

    // The list on show once its answer is in and `ready` holds.
    SuiviView *shownList(const std::function<bool(SuiviView *)> &ready)
    {
        SuiviView *list = nullptr;
        const bool shown = waitFor([&] {
            list = qobject_cast<SuiviView *>(nav()->activeView());
            return list && !list->isWaiting() && list->suiviContent && ready(list);
        });
        return shown ? list : nullptr;
    }

    SuiviView *shownList(int rows)
    {
        return shownList([rows](SuiviView *list) { return list->model()->rowCount() == rows; });
    }
};

// The driver logged in, the window at its own size, the mission pool empty
// before and after.
class MissionPoolRoadTest : public RoadTest
{
protected:
    void SetUp() override
    {
        startLoggedIn(QStringLiteral("demo"), false);
        ASSERT_FALSE(HasFatalFailure());
        pool = ctx->MissionsPool;
        pool->MissionsPool.clear();
    }

    void TearDown() override
    {
        if (pool) {
            pool->MissionsPool.clear();
            pool->Save();
            pool->ManageMissionsPool();
        }
        closeWindow();
        fixture::resetSession();
    }

    MissionPoolManager *pool = nullptr;
};

} // namespace devserver
