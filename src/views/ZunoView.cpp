/*
 * Runs a statistics chart screen on two requests made one after the other, first the chart
 * definitions and then the data. Nothing starts until startWhenActivated has been called and the
 * view is activated; the view's data is then parsed into a request that gives both addresses, and
 * the definitions' answer selects the pod before the data is asked for. The wait indicator raised
 * at the start is taken down by the last answer, by a failure or by leaving the screen.
 * Separately, gestures change one shared offset and two scales, from which the chart's geometry is
 * computed afresh.
 */
#include "ZunoView.h"

#include "TrelmoMobiliteContext.h"
#include "frontal/WaitDialog.h"
#include "frontal/model/AMFProxy.h"
#include "platform/ui/Navigator.h"
#include "services/pods/StatHttpService.h"
#include "services/utilities/ZunoPopupManager.h"
#include "views/components/ChartGestures.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

Q_LOGGING_CATEGORY(lcStats, "trelmo.stats")

namespace {

// A static inside the function is built on first use, so it is ready even for a call made during
// program start. The reference lets setBaseAddress write to it.
QString &baseOverride()
{
    static QString value;
    return value;
}

} // namespace

QString ZunoView::baseAddress()
{
    return baseOverride().isEmpty() ? StatHttpService::baseAddress() : baseOverride();
}

void ZunoView::setBaseAddress(const QString &base)
{
    // Setting an empty text removes the override, and the service's own address is used again.
    baseOverride() = base;
}

QString ZunoView::HTTP_STATS_SAAS_ROOT()
{
    // The parts are joined as they are, so the base has to end with a slash.
    return baseAddress() + QStringLiteral("Stats/");
}

QString ZunoView::HTTP_STATS_CLIENT()
{
    return baseAddress() + QStringLiteral("Stats/clients/");
}

QString ZunoView::HTTP_STATS_CLIENT_ROOT()
{
    return baseAddress() + QStringLiteral("stat.aspx?method=get");
}

ZunoView::ZunoView(QWidget *parent)
    : ui::View(parent)
    , m_podsService(new StatHttpService(this))
    , httpServiceStat(new StatHttpService(this))
    , m_back(new QPushButton(tr("Retour")))
    , m_titreStat(new QLabel)
    , m_content(new QVBoxLayout(this))
    , m_chartArea(new QWidget)
{
    setTitle(tr("Graphique"));
    m_back->setObjectName(QStringLiteral("backButton"));
    connect(m_back, &QPushButton::clicked, this, [this] {
        if (ui::Navigator *nav = navigator())
            nav->popView();
    });
    setNavigationContent({m_back});

    m_titreStat->setObjectName(QStringLiteral("titreStat"));
    // The title comes from the request's data; as plain text, a "<" in it is shown and not read as
    // markup.
    m_titreStat->setTextFormat(Qt::PlainText);
    m_titreStat->setWordWrap(true);
    m_titreStat->setAlignment(Qt::AlignCenter);
    m_chartArea->setObjectName(QStringLiteral("chartArea"));
    // The chart is not in a layout, so the area's resize events are watched to place it again.
    m_chartArea->installEventFilter(this);
    m_content->setContentsMargins(6, 6, 6, 6);
    m_content->addWidget(m_titreStat);
    m_content->addWidget(m_chartArea, 1);

    connect(m_podsService, &StatHttpService::result, this, &ZunoView::onResultPods);
    connect(m_podsService, &StatHttpService::failed, this, &ZunoView::definitionsFailed);
    connect(httpServiceStat, &StatHttpService::result, this, &ZunoView::dataAnswered);
    connect(httpServiceStat, &StatHttpService::failed, this, &ZunoView::dataFailed);
    connect(this, &ui::View::deactivated, this, &ZunoView::leave);
}

ZunoView::~ZunoView() = default;

void ZunoView::setPodPropertie(const QDomElement &pod)
{
    // Qt compares DOM elements by the node they refer to, not by content, so definitions parsed
    // anew raise the signal even when their text is the same.
    if (pod == m_podPropertie)
        return;
    m_podPropertie = pod;
    emit podPropertieChanged();
}

QUrl ZunoView::definitionsUrl() const
{
    return m_podsService->url();
}

QUrl ZunoView::dataUrl() const
{
    return httpServiceStat->url();
}

void ZunoView::wait(bool show)
{
    TrelmoMobiliteContext::instance()->waitPopup(this, show);
    // Retour stays usable while the service is silent.
    if (show) {
        if (auto *indicator = qobject_cast<WaitDialog *>(ZunoPopupManager::currentPopup()))
            indicator->keepUsable(m_back);
    }
}

void ZunoView::leave()
{
    // Left during the wait: an answer arriving later has no screen to change.
    if (!m_podsService->isPending() && !httpServiceStat->isPending())
        return;
    // Both requests are cancelled, so no answer will come to close the indicator; it is closed
    // here instead.
    m_podsService->cancel();
    httpServiceStat->cancel();
    wait(false);
}

void ZunoView::startWhenActivated()
{
    connect(this, &ui::View::activated, this, [this] {
        // Activation also happens on return from another screen; the flag keeps the chart from
        // being requested again.
        if (m_started)
            return;
        m_started = true;
        initiate();
        init();
        // Comes after initiate, which fills titre from the request.
        m_titreStat->setText(titre);
    });
}

void ZunoView::initiate()
{
    wait(true);
    indexView = 0;
    m_request = StatRequest::parse(data().toString());
    if (!m_request) {
        // Not a chart request: nothing to ask for.
        wait(false);
        return;
    }
    TrelmoMobiliteContext *ctx = TrelmoMobiliteContext::instance();
    const QString skprog = ctx->skprog;
    podOrigin = m_request->podOrigin;
    setTitle(m_request->label);
    titre = m_request->titre();
    m_statSelection = m_request->definitionKey(skprog);

    // Bounded as every server call is, so a silent service ends in the
    // failure path.
    const int timeoutMs = AMFProxy::instance()->timeoutMs();
    m_podsService->setTimeoutMs(timeoutMs);
    httpServiceStat->setTimeoutMs(timeoutMs);

    // Ready before the definitions can answer: they arrive as a later event.
    const QString base = baseAddress();
    httpServiceStat->setUrl(m_request->dataAddress(base, skprog, ctx->version, ctx->numclient));
    m_dataPrepared = true;
    // A SaaS request keeps view index 0 and the common statistics root; any other takes its own
    // index and the full data address.
    if (m_request->isSaas(skprog)) {
        urlOrigin = HTTP_STATS_SAAS_ROOT();
    } else {
        urlOrigin = httpServiceStat->url().toString(QUrl::FullyEncoded);
        indexView = m_request->indexView(skprog);
    }
    loadPods(m_request->periodPath);
}

void ZunoView::loadPods(const QString &path)
{
    if (!m_request)
        return;
    // The period is changed in a copy, so m_request keeps the one it was opened with.
    StatRequest r = *m_request;
    r.periodPath = path;
    m_podsService->setUrl(r.definitionsAddress(baseAddress(), TrelmoMobiliteContext::instance()->skprog));
    m_podsService->send();
}

void ZunoView::onResultPods(const QByteArray &body)
{
    QString reason;
    m_definitions = StatDefinitions::parse(body, &reason);
    if (!m_definitions) {
        qCWarning(lcStats).noquote() << "statistics definitions refused:" << reason;
        definitionsFailed();
        return;
    }
    properties = m_definitions->views();
    // The pod is set before the data request leaves, so it is already there when the data arrives.
    setPodPropertie(m_definitions->choose(indexView, m_statSelection));
    launchGetStat();
}

void ZunoView::launchGetStat()
{
    if (m_dataPrepared)
        httpServiceStat->send();
}

void ZunoView::definitionsFailed()
{
    // The fault text replaces the title here, whereas dataFailed adds its text after the title.
    titre = FAULT_PODS;
    onFaultPods();
}

void ZunoView::dataAnswered(const QByteArray &body)
{
    QString reason;
    std::optional<QList<StatDataItem>> items = StatDataItem::read(body, &reason);
    if (!items) {
        qCWarning(lcStats).noquote() << "statistics data refused:" << reason;
        dataFailed();
        return;
    }
    onResultHttpService(*items);
}

void ZunoView::dataFailed()
{
    titre += FAULT_DATA;
    wait(false);
    onFaultHttpService();
}

void ZunoView::onFaultPods()
{
    wait(false);
}

void ZunoView::onResultHttpService(const QList<StatDataItem> &)
{
    wait(false);
}

void ZunoView::onFaultHttpService()
{
    wait(false);
}

void ZunoView::init()
{
    // Touch is taken by this screen alone; the chart group lets it through,
    // so a gesture over the chart is seen once.
    if (!ChartGestures::supported()) {
        m_state = STATE_UNSUPPORTED;
        stateChanged();
        return;
    }
    m_state = STATE_NORMAL;
    initialX = m_stat ? m_stat->x() : 0;
    initialY = m_stat ? m_stat->y() : 0;
    // The recognizer is made once; running init again must not connect its signals twice.
    if (!m_gestures) {
        m_gestures = new ChartGestures(this);
        connect(m_gestures, &ChartGestures::pan, this, &ZunoView::onPan);
        connect(m_gestures, &ChartGestures::zoom, this, &ZunoView::onZoom);
        connect(m_gestures, &ChartGestures::twoFingerTap, this, &ZunoView::onTwoFingerTap);
    }
    stateChanged();
}

void ZunoView::onPan(const QPointF &offset)
{
    // Each pan is a step added to the sum, not an absolute position.
    m_offset += offset;
    placeStat();
}

void ZunoView::onZoom(qreal scaleX, qreal scaleY)
{
    // Only a third of each change is applied, to calm the zoom: a factor of 1.3 becomes 1.1 and
    // 0.7 becomes 0.9. Steps multiply, so two of 1.3 give 1.21.
    m_scaleX *= 1 - (1 - scaleX) / 3;
    m_scaleY *= 1 - (1 - scaleY) / 3;
    placeStat();
}

void ZunoView::onTwoFingerTap()
{
    m_offset = {};
    m_scaleX = 1;
    m_scaleY = 1;
    placeStat();
}

void ZunoView::setStat(QWidget *stat)
{
    m_stat = stat;
    // The chart must not be null. Changing its parent hides a widget, hence the show() below.
    stat->setParent(m_chartArea);
    stat->setObjectName(QStringLiteral("stat"));
    // Touches over the chart reach the screen.
    stat->setAttribute(Qt::WA_TransparentForMouseEvents);
    stat->show();
    placeStat();
}

void ZunoView::placeStat()
{
    if (!m_stat)
        return;
    const QSize area = m_chartArea->size();
    const QPointF at = statPosition();
    // The size is taken from the area each time, not from the chart's last size, so rounding does
    // not add up. An area of 300 by 200 at scale 1.1 gives 330 by 220; the minimum of 1 keeps a
    // strongly reduced chart from vanishing.
    m_stat->setGeometry(qRound(at.x()), qRound(at.y()), qMax(1, qRound(area.width() * m_scaleX)),
                        qMax(1, qRound(area.height() * m_scaleY)));
}

bool ZunoView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_chartArea && event->type() == QEvent::Resize)
        placeStat();
    return ui::View::eventFilter(watched, event);
}
