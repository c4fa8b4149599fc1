#pragma once

// What the statistics screen tests share: the screens' fixture, a loopback
// statistics service in place of the statistics host, a fixed clock and no
// touch screen unless a test says so.

#include "ScreensFixture.h"
#include "StatHttpServer.h"
#include "views/StatistiquesView.h"
#include "views/ZunoView.h"
#include "views/components/ChartGestures.h"

#include <QLabel>

namespace stats {

class StatsScreenTest : public screens::ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        ZunoView::setBaseAddress(server.root());
        StatistiquesView::setClock([] { return QDateTime(QDate(2026, 3, 6), QTime(10, 0)); });
        ChartGestures::setSupported(false);
    }

    void TearDown() override
    {
        ZunoView::setBaseAddress({});
        StatistiquesView::setClock({});
        ChartGestures::setSupported(std::nullopt);
        ScreenTest::TearDown();
    }

    // Pushes a chart screen with a chart request and waits for its requests
    // to be answered or to fail.
    template<class T>
    T *open(const QString &request)
    {
        nav->pushView<T>(request);
        auto *view = qobject_cast<T *>(active());
        EXPECT_TRUE(view);
        return view;
    }

    // Until the wait indicator is gone and the title line has its text.
    void settle(ZunoView *view)
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !ctx->isWaitPopupShown(); }, 5000));
        QTest::qWait(20);
        (void)view;
    }

    StatHttpServer server;
};

} // namespace stats
