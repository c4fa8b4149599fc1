/*
 * Serves hand-written XML answers to a pie chart screen and checks the slices, title line and
 * legend that come out. The fixture registers a list of one data source for one day; each test
 * then supplies that source's answer and opens the screen on it. Slice labels read back from the
 * series are the common yardstick: tests compare them with worked shares and the legend with them.
 * An answer must be registered before the screen opens.
 */
#include "views/PieChartView.h"

#include "StatsFixture.h"
#include "views/components/ChartLegend.h"
#include "support/Screenshot.h"

#include <QChartView>
#include <QLegend>
#include <QPieSeries>
#include <QPieSlice>

namespace {

using stats::StatsScreenTest;

class PieChartViewTest : public StatsScreenTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first, because ctx and server, used below, are inherited from it.
        StatsScreenTest::SetUp();
        ctx->skprog = QStringLiteral("DREMO_S");
        // The dataSource 20260305_os is also the base name of the file openWith serves, and the
        // folder 2026/M3/J5 is the day 05/03/2026 it opens.
        server.set("/Stats/2026/M3/J5/pods.xml", "<pods><view><pod dataSource='20260305_os'/></view></pods>");
    }

    // Returns the view once it has settled, so callers can read slices and title straight away. A
    // status other than 200 plays a failed answer.
    PieChartView *openWith(const QByteArray &data, int status = 200)
    {
        server.set("/Stats/2026/M3/J5/20260305_os.xml", data, status);
        auto *view = open<PieChartView>(QStringLiteral("J,05/03/2026,os,Syst\u00e8me d'exploitation"));
        settle(view);
        return view;
    }

    // Keeps the order of the series, so comparing two lists checks the order of the slices as well
    // as their text.
    static QStringList labels(PieChartView *view)
    {
        QStringList out;
        for (QPieSlice *s : view->pieSeries()->slices())
            out << s->label();
        return out;
    }
};

TEST_F(PieChartViewTest, SlicesAreNamedByCaElseMdataWithTheirShare)
{
    // Only three items count, 3 + 8 + 1 = 12, giving 3/12 = 25.00%, 8/12 = 66.67% and 1/12 =
    // 8.33%. An item without a type is drawn; those typed chart or total are not, or the sum would
    // be 112. An empty ca still wins over mdata, hence the label that is only a share.
    PieChartView *view = openWith("<items>"
                                  "<item ca='X' mdata='ignored' value='3' type='pie'/>"
                                  "<item mdata='Y' value='8'/>"
                                  "<item mdata='in columns' value='50' type='chart'/>"
                                  "<item mdata='total' value='50' type='total'/>"
                                  "<item ca='' mdata='Z' value='1'/>"
                                  "</items>");
    EXPECT_EQ(labels(view), (QStringList{"X (25.00%)", "Y (66.67%)", " (8.33%)"}));
    EXPECT_EQ(view->titreStat()->text(), "J-05/03/2026");
    EXPECT_EQ(view->legend()->texts(), labels(view));
    EXPECT_TRUE(view->legend()->isVisible());
    EXPECT_FALSE(ctx->isWaitPopupShown());

    StatDataItem third;
    third.set(QStringLiteral("mdata"), QStringLiteral("T"));
    // The item has no value set: the percentage printed is the last argument, rounded or padded to
    // two decimals.
    EXPECT_EQ(PieChartView::CustomLabel(third, QStringLiteral("value"), 0, 100.0 / 3), "T (33.33%)");
    EXPECT_EQ(PieChartView::CustomLabel(third, QStringLiteral("value"), 0, 12.5), "T (12.50%)");
}

TEST_F(PieChartViewTest, AnAnswerWithoutItemsIsAnEmptyPie)
{
    // No items at all is a valid answer, so the title line carries no fault text.
    PieChartView *view = openWith("<items/>");
    EXPECT_EQ(view->pieSeries()->count(), 0);
    EXPECT_EQ(view->titreStat()->text(), "J-05/03/2026");
}

// The data fails in each way: the title line becomes titre with the fault
// text, the pie stays empty and the wait indicator goes.
TEST_F(PieChartViewTest, DataFailureReplacesTheTitleLine)
{
    // The literal is cut after some escapes because a following e or c is a hexadecimal digit and
    // would be read as part of the escape.
    const QByteArray expected = "J-05/03/2026Pas de donn\xc3\xa9" "es r\xc3\xa9" "cup\xc3\xa9r\xc3\xa9" "es pour la date sp\xc3\xa9" "cifi\xc3\xa9" "e. ";
    struct Case { const char *name; QByteArray body; int status; };
    // The 404 carries a well-formed body, so only its status can cause the failure. In the last
    // two cases items do arrive but none can be drawn, which counts as a failure, unlike an empty
    // list.
    const Case cases[] = {
        {"404", "<items/>", 404},
        {"not XML", "<items><item value='1'>", 200},
        {"no size", "<items><item mdata='a'/></items>", 200},
        {"nothing left", "<items><item mdata='a' value='-2'/><item mdata='b' value='beaucoup'/></items>", 200},
    };
    for (const Case &c : cases) {
        PieChartView *view = openWith(c.body, c.status);
        EXPECT_EQ(view->titreStat()->text(), QString::fromUtf8(expected)) << c.name;
        EXPECT_EQ(view->pieSeries()->count(), 0) << c.name;
        EXPECT_FALSE(ctx->isWaitPopupShown()) << c.name;
        nav->popView();
    }
}

// A slice that cannot be drawn is left out; the others share the pie.
TEST_F(PieChartViewTest, SlicesThatCannotBeDrawnAreLeftOut)
{
    struct Case
    {
        const char *name;
        QByteArray items;
        QStringList labels;
    };
    // A left-out item does not weigh on the total either: with -1, 1 and 3 the sum is 4, so b has
    // 25.00%; counting the -1 would give 33.33%.
    const Case cases[] = {
        {"not a number", "<items><item mdata='a' value='1'/><item mdata='b' value='beaucoup'/>"
                         "<item mdata='c' value='3'/></items>",
         {"a (25.00%)", "c (75.00%)"}},
        {"no size", "<items><item mdata='a'/><item mdata='b' value='2'/></items>", {"b (100.00%)"}},
        {"negative", "<items><item mdata='a' value='-1'/><item mdata='b' value='1'/><item mdata='c' value='3'/></items>",
         {"b (25.00%)", "c (75.00%)"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        PieChartView *view = openWith(c.items);
        EXPECT_EQ(labels(view), c.labels);
        // The item list shrinks along with the pie, so both keep the same number of entries.
        EXPECT_EQ(view->statList().size(), c.labels.size());
        EXPECT_EQ(view->titreStat()->text(), "J-05/03/2026");
        nav->popView();
    }
}

// A name from the server that looks like markup is shown as it is, tags and
// entities included.
TEST_F(PieChartViewTest, TheLegendShowsMarkupAsText)
{
    // The XML parser decodes entities once: the tags become real angle brackets, while the doubly
    // escaped ampersand still reads as an entity.
    PieChartView *view = openWith("<items><item mdata='&lt;b&gt;Gras&lt;/b&gt; &amp;amp; co' value='1'/></items>");
    const QString text = QStringLiteral("<b>Gras</b> &amp; co (100.00%)");
    ASSERT_EQ(view->legend()->texts(), QStringList{text});
    QLabel *shown = nullptr;
    for (QLabel *label : view->legend()->findChildren<QLabel *>()) {
        if (label->text() == text)
            shown = label;
    }
    ASSERT_TRUE(shown);
    // It takes the room of its plain text; drawn as markup, the tags and the
    // entity would take none.
    QLabel plain(text);
    // Format, wrapping and font all affect the size hint, so the reference label must match the
    // legend's in each.
    plain.setTextFormat(Qt::PlainText);
    plain.setWordWrap(true);
    plain.setFont(shown->font());
    EXPECT_EQ(shown->sizeHint(), plain.sizeHint());
}

// At phone width every slice's name and share can be read in full.
TEST_F(PieChartViewTest, LongNamesAndSharesAreReadableAtPhoneWidth)
{
    // The room checks below mean phone width only if the window still has its default size.
    ASSERT_EQ(window->size(), ui::MobileWindow::DefaultSize);
    PieChartView *view = openWith("<items>"
                                  "<item mdata='Windows 11 Professionnel' value='4'/>"
                                  "<item mdata='Android 14 (tablettes et t\xc3\xa9l\xc3\xa9phones)' value='3'/>"
                                  "<item mdata='iOS 17' value='2'/>"
                                  "<item mdata='Distributions Linux diverses' value='2'/>"
                                  "<item mdata='macOS Sonoma' value='1'/>"
                                  "</items>");
    // Lets pending layout work run before any geometry is read.
    QCoreApplication::processEvents();
    const QStringList shown = view->legend()->texts();
    EXPECT_EQ(shown, labels(view));
    // Each text has the room for all of it on its lines.
    for (QLabel *text : view->legend()->findChildren<QLabel *>()) {
        if (text->text().isEmpty())
            continue;
        EXPECT_TRUE(text->isVisible()) << text->text().toStdString();
        // heightForWidth is the height the wrapped text needs at its present width; a lower label
        // would cut off lines.
        EXPECT_GE(text->height(), text->heightForWidth(text->width())) << text->text().toStdString();
        // The label's bottom right corner, in window coordinates, must not pass the right edge,
        // nor the bottom edge below.
        EXPECT_LE(text->mapTo(window.get(), QPoint(text->width(), text->height())).x(), window->width());
        EXPECT_LE(text->mapTo(window.get(), QPoint(text->width(), text->height())).y(), window->height());
    }
    screenshot::save(*window, screenshot::outputDir(QStringLiteral("stats")), QStringLiteral("pie-long-names.png"));
}

} // namespace
