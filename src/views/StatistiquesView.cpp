/*
 * Builds the dashboard and keeps its date line in step with the chosen period and the reference
 * date. Radio changes and arrow taps both end in periode_changeHandler, which recomputes the text
 * from m_dateReference; that pointer is null until the first activation, and until then they
 * change nothing. A tap on a statistic writes the period, text and date into the StatSelection
 * held in the view's data, then pushes the chart; the next activation restores the dashboard from
 * it.
 */
#include "StatistiquesView.h"

#include "TrelmoMobiliteContext.h"
#include "platform/ui/Navigator.h"
#include "services/pods/StatPeriod.h"
#include "services/pods/StatPods.h"
#include "services/pods/StatRequest.h"
#include "services/utilities/Ressources.h"
#include "valueObjects/ChartItem.h"
#include "views/ChartView.h"
#include "views/PieChartView.h"
#include "views/components/TrelmoRadioButton.h"
#include "views/lists/StatList.h"
#include "views/models/ChartItemModel.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// One clock shared by all instances. It starts empty, which makes now() use the system time, and
// giving setClock an empty function brings that back.
std::function<QDateTime()> &testClock()
{
    static std::function<QDateTime()> value;
    return value;
}

QDateTime now()
{
    return testClock() ? testClock()() : QDateTime::currentDateTime();
}

} // namespace

void StatistiquesView::setClock(std::function<QDateTime()> c)
{
    testClock() = std::move(c);
}

StatistiquesView::StatistiquesView(QWidget *parent)
    : ui::View(parent)
    , m_pods(nullptr)
    , m_model(new ChartItemModel(this))
    , m_stat(new StatList)
    , m_periode(new QButtonGroup(this))
    , m_selection(new QLabel)
    , m_imageL(new QToolButton)
    , m_imageR(new QToolButton)
{
    setObjectName(QStringLiteral("StatistiquesView"));
    setTitle(tr("Statistiques"));

    auto *back = new QPushButton(tr("Retour"));
    back->setObjectName(QStringLiteral("backButton"));
    connect(back, &QPushButton::clicked, this, [this] {
        if (ui::Navigator *nav = navigator())
            nav->popView();
    });
    setNavigationContent({back});

    auto *radios = new QHBoxLayout;
    radios->setSpacing(4);
    const struct { const char *value; const char *caption; } periods[] = {
        {"jour", "Jour"}, {"semaine", "Semaine"}, {"mois", "Mois"}, {"annee", "Ann\u00e9e"}};
    for (const auto &p : periods) {
        auto *radio = new TrelmoRadioButton;
        radio->setText(QString::fromUtf8(p.caption));
        radio->setValue(QString::fromLatin1(p.value));
        radio->setObjectName(QString::fromLatin1(p.value));
        radio->setBackgroungColorOnSelected(0x97D700);
        m_periode->addButton(radio);
        radios->addWidget(radio, 1);
    }
    // Checks "jour", the first one added. This comes before buttonToggled is connected, so the
    // handler does not run during construction.
    m_periode->buttons().first()->setChecked(true);

    for (QToolButton *arrow : {m_imageL, m_imageR}) {
        arrow->setAutoRaise(true);
        arrow->setIconSize(QSize(40, 40));
        arrow->setFocusPolicy(Qt::NoFocus);
    }
    m_imageL->setObjectName(QStringLiteral("imageL"));
    m_imageR->setObjectName(QStringLiteral("imageR"));
    m_imageL->setIcon(Ressources::iconLeft.icon());
    m_imageR->setIcon(Ressources::iconRight.icon());
    m_selection->setObjectName(QStringLiteral("selection"));
    m_selection->setAlignment(Qt::AlignCenter);
    QFont big = m_selection->font();
    big.setPointSizeF(big.pointSizeF() * 1.5);
    big.setBold(true);
    m_selection->setFont(big);

    auto *dates = new QHBoxLayout;
    dates->addWidget(m_imageL);
    dates->addWidget(m_selection, 1);
    dates->addWidget(m_imageR);

    m_stat->setObjectName(QStringLiteral("stat"));
    m_stat->setModel(m_model);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 10, 8, 8);
    layout->addLayout(radios);
    layout->addLayout(dates);
    layout->addWidget(m_stat, 1);

    // Changing the period toggles two radios, the one released and the one chosen. Keeping only
    // the checked one runs the handler once.
    connect(m_periode, &QButtonGroup::buttonToggled, this, [this](QAbstractButton *, bool checked) {
        if (checked)
            periode_changeHandler();
    });
    connect(m_imageL, &QToolButton::clicked, this, &StatistiquesView::dateMoveBack);
    connect(m_imageR, &QToolButton::clicked, this, &StatistiquesView::dateMoveForward);
    connect(m_stat, &QListView::clicked, this, &StatistiquesView::selectStat_doubleClickHandler);
    connect(this, &ui::View::activated, this, &StatistiquesView::onActivated);

    // The list: read once per dashboard.
    TrelmoMobiliteContext *ctx = TrelmoMobiliteContext::instance();
    ctx->waitPopup(this, false);
    m_pods = new StatPods(ctx->skprog == StatRequest::SKPROG_SAAS ? StatPods::PODS : StatPods::PODS_CLIENT,
                          QStringLiteral("item"), this);
    // Connected before getData() so that a result raised during that call still reaches the model.
    connect(m_pods, &StatPods::result, m_model, &ChartItemModel::setItems);
    // A list that cannot be read stays empty.
    m_pods->getData();
}

StatistiquesView::~StatistiquesView() = default;

QString StatistiquesView::periodeValue() const
{
    auto *radio = qobject_cast<TrelmoRadioButton *>(m_periode->checkedButton());
    // Empty when no radio is checked.
    return radio ? radio->value().toString() : QString();
}

void StatistiquesView::selectPeriode(const QString &value)
{
    // A value that no radio carries leaves the current choice as it is.
    for (QAbstractButton *b : m_periode->buttons()) {
        auto *radio = qobject_cast<TrelmoRadioButton *>(b);
        if (radio && radio->value().toString() == value) {
            radio->setChecked(true);
            return;
        }
    }
}

int StatistiquesView::calculateISO8601WeekNumber(const QDate &date)
{
    return StatPeriod::isoWeek(date);
}

std::shared_ptr<StatSelection> StatistiquesView::selectionObject() const
{
    // Gives a pointer to the same object the data holds, so changes made through it are kept
    // without another setData. Null when the data holds no selection.
    return data().value<std::shared_ptr<StatSelection>>();
}

void StatistiquesView::onActivated()
{
    // Three cases follow. With no object, one is stored and the date starts at yesterday. With an
    // object but no date, the current date is kept and the text recomputed. With a date, the
    // period, text and date are restored.
    std::shared_ptr<StatSelection> saved = selectionObject();
    if (!saved) {
        saved = std::make_shared<StatSelection>();
        setData(QVariant::fromValue(saved));
        m_dateReference = std::make_shared<QDateTime>(StatPeriod::yesterday(now()));
        periode_changeHandler();
        return;
    }
    if (!saved->dateReference) {
        // Nothing saved yet (no chart opened): carry on from a fresh date.
        if (!m_dateReference)
            m_dateReference = std::make_shared<QDateTime>(StatPeriod::yesterday(now()));
        periode_changeHandler();
        return;
    }
    m_dateReference = saved->dateReference;
    {
        // Restoring the radio would otherwise run the change handler and recompute the text; the
        // saved text is put back below as it stood. The inner scope ends the block right after, so
        // later taps are heard.
        const QSignalBlocker block(m_periode);
        selectPeriode(saved->typeSelection);
    }
    m_selection->setText(saved->dateSelection);
}

void StatistiquesView::periode_changeHandler()
{
    // A period chosen before the first activation has no date to show; activation writes the text
    // later.
    if (!m_dateReference)
        return;
    m_selection->setText(StatPeriod::text(periodeValue(), m_dateReference->date()));
}

// The sign gives the direction, and StatPeriod::step decides what one step means for the selected
// period. The text is recomputed afterwards, since assigning the date raises no signal.
void StatistiquesView::move(int steps)
{
    if (!m_dateReference)
        return;
    *m_dateReference = StatPeriod::step(periodeValue(), *m_dateReference, steps);
    periode_changeHandler();
}

void StatistiquesView::dateMoveBack()
{
    move(-1);
}

void StatistiquesView::dateMoveForward()
{
    move(1);
}

QString StatistiquesView::chartRequest(const ChartItem &item, const QString &periode, const QString &text)
{
    QString key = item.value();
    QString label = item.mdata();
    QString code = StatPeriod::code(periode);
    // Outside the day period, the time-slot statistic is asked for by day instead: "plagehoraire"
    // under "mois" becomes "jours" with its own label, while under "jour" it keeps its key and
    // label.
    if (periode != StatPeriod::JOUR && key == QLatin1String("plagehoraire")) {
        key = QStringLiteral("jours");
        label = QStringLiteral("Utilisation journali\u00e8re");
    }
    // For this type "E" replaces the period's code whatever the period, so this must come after
    // the code is first set. The key and label chosen above still stand.
    if (item.type() == QLatin1String("encours"))
        code = QStringLiteral("E");
    return StatRequest::join(code, text, key, label);
}

void StatistiquesView::selectStat_doubleClickHandler()
{
    const int row = m_stat->selectedIndex();
    // Nothing selected, or no item at that row, ends here before the saved selection is touched.
    ChartItem *item = row < 0 ? nullptr : m_model->itemAt(row);
    if (!item)
        return;
    std::shared_ptr<StatSelection> saved = selectionObject();
    // Covers a tap made before an activation has put the object in the data.
    if (!saved) {
        saved = std::make_shared<StatSelection>();
        setData(QVariant::fromValue(saved));
    }
    // Saved before the push, so that the return finds a date and takes the restoring branch of
    // onActivated. The date pointer itself is stored, not a copy of the date.
    saved->typeSelection = periodeValue();
    saved->dateSelection = m_selection->text();
    saved->dateReference = m_dateReference;

    const QString request = chartRequest(*item, periodeValue(), m_selection->text());
    ui::Navigator *nav = navigator();
    if (!nav)
        return;
    // Any other chart kind opens nothing, though the selection has been saved by then.
    if (item->chart() == QLatin1String("piechart"))
        nav->pushView<PieChartView>(request);
    else if (item->chart() == QLatin1String("chart"))
        nav->pushView<ChartView>(request);
}
