#pragma once

#include "platform/ui/View.h"
#include "services/pods/StatDataItem.h"
#include "services/pods/StatDefinitions.h"
#include "services/pods/StatRequest.h"

#include <QDomElement>
#include <QList>
#include <QLoggingCategory>
#include <QPointF>
#include <QString>

#include <optional>

class ChartGestures;
class QLabel;
class QPushButton;
class QVBoxLayout;
class StatHttpService;

Q_DECLARE_LOGGING_CATEGORY(lcStats)

// The base of the chart screens. Reads the chart request it is pushed with,
// asks the statistics service for the definitions of the period, chooses the
// statistic's definition, then asks for the data, which the subclass draws.
// Holds the frame (title line, back button, states "normal" and
// "unsupported") and moves and scales the chart group with two-finger
// gestures.
class ZunoView : public ui::View
{
    Q_OBJECT
public:
    static inline const QString SKPROG_SAAS = StatRequest::SKPROG_SAAS;
    static inline const QString POD = StatRequest::POD;
    static inline const QString POD_ENCOURS = StatRequest::POD_ENCOURS;
    static inline const QString STATE_NORMAL = QStringLiteral("normal");
    static inline const QString STATE_UNSUPPORTED = QStringLiteral("unsupported");
    static inline const QString FAULT_PODS = QStringLiteral("Souci de Pods. ");
    static inline const QString FAULT_DATA = QStringLiteral("Pas de donn\u00e9es r\u00e9cup\u00e9r\u00e9es pour la date sp\u00e9cifi\u00e9e. ");

    static QString HTTP_STATS_SAAS_ROOT();
    static QString HTTP_STATS_CLIENT();
    static QString HTTP_STATS_CLIENT_ROOT();
    // The statistics base address (StatHttpService::baseAddress), or the one
    // put in its place; an empty text puts the setting back.
    static QString baseAddress();
    static void setBaseAddress(const QString &base);

    explicit ZunoView(QWidget *parent = nullptr);
    ~ZunoView() override;

    QString urlOrigin;
    QString podOrigin;
    int indexView = 0;
    QString titre;
    QList<QDomElement> properties;
    qreal initialX = 0;
    qreal initialY = 0;

    QDomElement PodPropertie() const { return m_podPropertie; }
    void setPodPropertie(const QDomElement &pod);

    // The parts of the request read by initiate(); nothing before, or when
    // the data was not a chart request.
    const std::optional<StatRequest> &request() const { return m_request; }
    QString statSelection() const { return m_statSelection; }
    QUrl definitionsUrl() const;
    QUrl dataUrl() const;

    QString currentState() const { return m_state; }
    QLabel *titreStat() const { return m_titreStat; }
    QWidget *stat() const { return m_stat; }
    QPushButton *backButton() const { return m_back; }
    const QList<StatDataItem> &statList() const { return m_statList; }

    // Where the chart group stands and how it is scaled.
    QPointF statPosition() const { return QPointF(initialX, initialY) + m_offset; }
    qreal statScaleX() const { return m_scaleX; }
    qreal statScaleY() const { return m_scaleY; }

    // Sends the definitions request for a period path ("2026/M3/").
    void loadPods(const QString &path);

    static std::optional<QList<StatDataItem>> xmlListToObjectArray(const QByteArray &xml)
    {
        return StatDataItem::read(xml);
    }

    void onPan(const QPointF &offset);
    void onZoom(qreal scaleX, qreal scaleY);
    void onTwoFingerTap();

signals:
    void podPropertieChanged();

protected:
    // Reads the chart request and sends the definitions request; the data
    // request waits for their answer.
    void initiate();
    // Sets up the gestures, or goes to "unsupported".
    void init();
    // The first time the screen shows: initiate(), init() and the title.
    void startWhenActivated();

    // The chart group: shown in the chart area and moved by the gestures.
    void setStat(QWidget *stat);
    QVBoxLayout *contentLayout() const { return m_content; }
    void setStatList(QList<StatDataItem> items) { m_statList = std::move(items); }
    QList<StatDataItem> &statListRef() { return m_statList; }

    void wait(bool show);

    // The answers and faults; the base hides the wait indicator.
    virtual void onResultPods(const QByteArray &body);
    virtual void onFaultPods();
    virtual void onResultHttpService(const QList<StatDataItem> &items);
    virtual void onFaultHttpService();
    // What the state changes show; nothing in the base.
    virtual void stateChanged() {}

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void launchGetStat();
    void leave();
    void definitionsFailed();
    void dataAnswered(const QByteArray &body);
    void dataFailed();
    void placeStat();

    std::optional<StatRequest> m_request;
    QString m_statSelection;
    std::optional<StatDefinitions> m_definitions;
    QDomElement m_podPropertie;
    QList<StatDataItem> m_statList;
    StatHttpService *m_podsService;
    StatHttpService *httpServiceStat;
    bool m_dataPrepared = false;
    bool m_started = false;
    QString m_state = STATE_NORMAL;

    QPushButton *m_back;
    QLabel *m_titreStat;
    QVBoxLayout *m_content;
    QWidget *m_chartArea;
    QWidget *m_stat = nullptr;
    ChartGestures *m_gestures = nullptr;
    QPointF m_offset;
    qreal m_scaleX = 1;
    qreal m_scaleY = 1;
};
