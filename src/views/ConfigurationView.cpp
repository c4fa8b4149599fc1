/*
 * Lays out the settings screen once in the constructor, then refills it from the "login" and
 * "config" device stores at each activation. The widgets hold the pending choices: onOkClick
 * writes them under the keys that onActivated reads, flushes both stores, has the context reload
 * and leaves the screen. Back and Cancel go straight to leave(), so they write nothing. The
 * position test stands apart from this path: it goes by the box as ticked at that moment, starts
 * the position service and reports through callbacks that arrive after the click handler has
 * returned.
 */
#include "platform/amf/Ptr.h"
#include "ConfigurationView.h"

#include "TrelmoMobiliteContext.h"
#include "components/MessageBox.h"
#include "frontal/MobileSharedObject.h"
#include "frontal/model/AMFProxy.h"
#include "model/FlashageConfiguration.h"
#include "platform/credentials/CredentialStore.h"
#include "platform/store/LocalStore.h"
#include "platform/ui/TouchScroll.h"
#include "platform/ui/Navigator.h"
#include "services/utilities/GPSManager.h"
#include "services/utilities/Ressources.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Entry of the credential store that onOkClick removes when the password is no longer to be
// remembered.
const QString kPasswordKey = QStringLiteral("password");

// A slider in whole minutes. QSlider clamps what it is given, so a stored 90 put into a 1 to 60
// slider shows as 60, and that is the value read back at OK. It has no parent yet; the layout it
// is added to provides one.
QSlider *minutesSlider(int minimum, int maximum)
{
    auto *slider = new QSlider(Qt::Horizontal);
    slider->setRange(minimum, maximum);
    slider->setSingleStep(1);
    slider->setPageStep(5);
    slider->setMinimumHeight(40);
    return slider;
}

// Both sliders start at 1, so 1 is the one value that needs the singular: 1 gives "1 minute", 5
// gives "5 minutes".
QString minutes(int value)
{
    return value == 1 ? QStringLiteral("1 minute") : QStringLiteral("%1 minutes").arg(value);
}

// A tap on a caption that stands beside its check box toggles the box, as a
// tap on the box's own text does.
class TogglesOnTap : public QObject
{
public:
    // The caption is the parent, so the filter lives as long as the widget it watches and the
    // caller need not keep it.
    TogglesOnTap(QCheckBox *box, QWidget *caption)
        : QObject(caption)
        , m_box(box)
    {
        caption->installEventFilter(this);
    }

    // Acts on the release, not on the press: after a press on the caption Qt also delivers the
    // release to it when the finger has slid away, and the rect test then leaves the box as it
    // was.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The guarded pointer turns null if the box is destroyed before the caption. A disabled
        // box must not change through its caption either.
        if (event->type() == QEvent::MouseButtonRelease && m_box && m_box->isEnabled()) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            auto *caption = static_cast<QWidget *>(watched);
            if (mouse->button() == Qt::LeftButton && caption->rect().contains(mouse->position().toPoint())) {
                // click() and not setChecked(), so that the box toggles and emits its signals as
                // it does for a direct tap.
                m_box->click();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QCheckBox> m_box;
};

// The text may be empty, as it is for the repeat box, whose caption is a label of its own.
QCheckBox *checkBox(const QString &text, const char *name)
{
    auto *box = new QCheckBox(text);
    box->setObjectName(QString::fromLatin1(name));
    box->setMinimumHeight(40);
    return box;
}

} // namespace

// The widgets are created without a parent and get one when the layouts below take them in.
// Widgets that are read by other methods are members; purely structural ones stay local to this
// constructor.
ConfigurationView::ConfigurationView(QWidget *parent)
    : ui::View(parent)
    , m_savePass(checkBox(tr("M\u00e9moriser le mot de passe"), "savePass"))
    , m_autoLogin(checkBox(tr("Connexion automatique"), "autoLogin"))
    , m_sendPosition(checkBox(tr("Autoriser l'envoi de la position"), "sendPosition"))
    , m_sendPositionRepeat(checkBox(QString(), "sendPositionRepeat"))
    , m_labelRepeat(new QLabel(QStringLiteral("Envoi p\u00e9riodique")))
    , m_repeatTime(minutesSlider(1, 60))
    , m_repeatValue(new QLabel)
    , m_lastGPS(new QLabel)
    , m_flashageColis(new QGroupBox(tr("Flashage des colis")))
    , m_flashageSendingTime(minutesSlider(1, 120))
    , m_flashageValue(new QLabel)
    , m_distance(new QLabel)
    , m_hideMissionsToDo(checkBox(tr("Masquer les missions \u00e0 scanner"), "hideMissionsToDo"))
    , m_clear(new QPushButton(tr("Effacer les donn\u00e9es locales")))
    , m_test(new QPushButton(tr("Tester l'envoi de la position")))
    , m_ok(new QPushButton(tr("OK")))
    , m_cancel(new QPushButton(tr("Annuler")))
    , m_back(new QPushButton(tr("Retour")))
{
    setObjectName(QStringLiteral("ConfigurationView"));
    setTitle(QStringLiteral("Configuration"));
    m_back->setObjectName(QStringLiteral("backButton"));
    setNavigationContent({m_back});

    // Until the store says otherwise the password is remembered, as the
    // login screen does.
    m_savePass->setChecked(true);
    m_labelRepeat->setObjectName(QStringLiteral("labelRepeat"));
    m_labelRepeat->setMinimumHeight(40);
    // Not stored anywhere because the label owns it.
    new TogglesOnTap(m_sendPositionRepeat, m_labelRepeat);
    m_repeatTime->setObjectName(QStringLiteral("HSrepeatTime"));
    m_lastGPS->setObjectName(QStringLiteral("idLastGPS"));
    // QLabel guesses the format by default and would render markup found in the date text; plain
    // text shows it as it stands.
    m_lastGPS->setTextFormat(Qt::PlainText);
    m_lastGPS->setWordWrap(true);
    m_flashageColis->setObjectName(QStringLiteral("FlashageColis"));
    m_flashageSendingTime->setObjectName(QStringLiteral("HSFlashageSendingTime"));
    // For display: onActivated sets it from the configuration, and onOkClick does not write it
    // back.
    m_hideMissionsToDo->setEnabled(false);
    m_clear->setObjectName(QStringLiteral("SOClear"));
    m_test->setObjectName(QStringLiteral("geolocTest"));
    m_ok->setObjectName(QStringLiteral("okButton"));
    m_cancel->setObjectName(QStringLiteral("cancelButton"));
    for (QPushButton *b : {m_clear, m_test, m_ok, m_cancel})
        b->setMinimumHeight(48);

    auto *login = new QGroupBox(tr("Connexion"));
    auto *loginLayout = new QVBoxLayout(login);
    loginLayout->addWidget(m_savePass);
    loginLayout->addWidget(m_autoLogin);

    auto *position = new QGroupBox(tr("Position"));
    auto *positionLayout = new QVBoxLayout(position);
    positionLayout->addWidget(m_sendPosition);
    auto *repeatRow = new QHBoxLayout;
    // The caption at the distance a box's own text keeps from its indicator.
    repeatRow->setSpacing(m_sendPositionRepeat->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing));
    repeatRow->addWidget(m_sendPositionRepeat);
    repeatRow->addWidget(m_labelRepeat, 1);
    repeatRow->addWidget(m_repeatValue);
    positionLayout->addLayout(repeatRow);
    positionLayout->addWidget(m_repeatTime);
    positionLayout->addWidget(m_lastGPS);
    positionLayout->addWidget(m_test);

    auto *flashageLayout = new QVBoxLayout(m_flashageColis);
    auto *delayRow = new QHBoxLayout;
    delayRow->addWidget(new QLabel(tr("D\u00e9lai avant envoi")), 1);
    delayRow->addWidget(m_flashageValue);
    flashageLayout->addLayout(delayRow);
    flashageLayout->addWidget(m_flashageSendingTime);
    flashageLayout->addWidget(m_distance);
    flashageLayout->addWidget(m_hideMissionsToDo);

    auto *content = new QWidget;
    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->setSpacing(12);
    contentLayout->addWidget(login);
    contentLayout->addWidget(position);
    contentLayout->addWidget(m_flashageColis);
    contentLayout->addWidget(m_clear);
    // Takes up the spare height, so that the groups stay together at the top on a tall screen.
    contentLayout->addStretch(1);
    auto *scroll = new QScrollArea;
    // The content follows the width of the viewport, which is what lets the horizontal scroll bar
    // be switched off below.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui::TouchScroll::enable(scroll);
    scroll->setWidget(content);

    // Outside the scroll area, so that OK and Cancel stay in sight however far the settings are
    // scrolled.
    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(12, 0, 12, 12);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll, 1);
    layout->addLayout(buttons);

    // The label is the context object, so the connection ends with it.
    connect(m_repeatTime, &QSlider::valueChanged, m_repeatValue,
            [this](int v) { m_repeatValue->setText(minutes(v)); });
    connect(m_flashageSendingTime, &QSlider::valueChanged, m_flashageValue,
            [this](int v) { m_flashageValue->setText(minutes(v)); });
    // valueChanged is not emitted for the value a slider already has, so the first captions are
    // written by hand. The repeat slider stands at its minimum here and reads "1 minute".
    m_repeatValue->setText(minutes(m_repeatTime->value()));
    m_flashageValue->setText(minutes(m_flashageSendingTime->value()));

    connect(m_back, &QPushButton::clicked, this, &ConfigurationView::leave);
    connect(m_cancel, &QPushButton::clicked, this, &ConfigurationView::leave);
    connect(m_ok, &QPushButton::clicked, this, &ConfigurationView::onOkClick);
    connect(m_clear, &QPushButton::clicked, this, &ConfigurationView::SOClear_clickHandler);
    connect(m_test, &QPushButton::clicked, this, &ConfigurationView::geolocTest_clickHandler);
    connect(this, &ui::View::activated, this, &ConfigurationView::onActivated);
}

ConfigurationView::~ConfigurationView() = default;

// Runs at each activation and overwrites the widgets, so choices left without OK do not outlast it
// where a stored or configured value exists.
void ConfigurationView::onActivated()
{
    TrelmoMobiliteContext *ctx = TrelmoMobiliteContext::instance();
    const store::LocalStore *login = TrelmoMobiliteContext::deviceStore(QStringLiteral("login"));
    // Changes the box only when the store holds a real boolean. On a device without one, the tick
    // set in the constructor remains.
    if (const amf::Value v = login->value(QStringLiteral("saved")); v.isBool())
        m_savePass->setChecked(v.toBool());
    if (const amf::Value v = login->value(QStringLiteral("autologon")); v.isBool())
        m_autoLogin->setChecked(v.toBool());

    const store::LocalStore *config = TrelmoMobiliteContext::deviceStore(QStringLiteral("config"));
    m_sendPosition->setChecked(config->value(QStringLiteral("sendPosition")).toBool());
    m_sendPositionRepeat->setChecked(config->value(QStringLiteral("sendPositionRepeat")).toBool());
    const amf::Value period = config->value(QStringLiteral("periodGPSValue"));
    // A period that is missing or not a number falls back to 1 minute. Fractions are cut off, so
    // 12.7 becomes 12, and the slider clamps the rest to 1 to 60.
    m_repeatTime->setValue(period.isNumber() ? int(period.toDouble()) : m_repeatTime->minimum());

    const amf::Value stored = config->value(QStringLiteral("lastGPSDate"));
    // The time known to the running position service takes precedence; the stored one fills in
    // while the service has none.
    QString last = ctx->gpsManager->lastSent;
    if (last.isEmpty() && stored.isString())
        last = stored.toString();
    showLastSent(last);

    const FlashageConfiguration *flashage = ctx->FlashageConfig;
    const amf::Value delay = config->value(QStringLiteral("DelayBeforeSending"));
    // The stored delay wins over the one in the shared configuration, which serves when no number
    // is stored.
    m_flashageSendingTime->setValue(delay.isNumber() ? int(delay.toDouble()) : flashage->DelayBeforeSending);
    // Hiding the group does not take its slider out of use: onOkClick still writes the delay it
    // holds.
    m_flashageColis->setVisible(flashage->Actif);
    // Shown but not editable here; OK leaves the distance in the configuration untouched.
    _distanceEnvoi = flashage->DelayDistanceBeforeSending;
    m_distance->setText(tr("Envoi anticip\u00e9 au-del\u00e0 de %1 m").arg(_distanceEnvoi));
    m_hideMissionsToDo->setChecked(flashage->HideMissionAScanner);
}

// An empty time reads "aucun" after the fixed caption.
void ConfigurationView::showLastSent(const QString &when)
{
    m_lastGPS->setText(lLastGPS + (when.isEmpty() ? QStringLiteral("aucun") : when));
}

// Does nothing while the view belongs to no navigator.
void ConfigurationView::leave()
{
    if (ui::Navigator *nav = navigator())
        nav->popView();
}

void ConfigurationView::onOkClick()
{
    TrelmoMobiliteContext *ctx = TrelmoMobiliteContext::instance();
    store::LocalStore *login = TrelmoMobiliteContext::deviceStore(QStringLiteral("login"));
    login->setValue(QStringLiteral("saved"), m_savePass->isChecked());
    login->setValue(QStringLiteral("autologon"), m_autoLogin->isChecked());
    // Unticking the box also erases the password kept so far; without a credential store there is
    // nothing to remove.
    if (!m_savePass->isChecked()) {
        if (credentials::CredentialStore *credentials = ctx->credentialStore())
            credentials->remove(kPasswordKey);
    }
    login->flush();

    // Set before the store is written, because the stored value is read back from this field
    // further down.
    ctx->FlashageConfig->DelayBeforeSending = m_flashageSendingTime->value();

    store::LocalStore *config = TrelmoMobiliteContext::deviceStore(QStringLiteral("config"));
    config->setValue(QStringLiteral("sendPosition"), m_sendPosition->isChecked());
    config->setValue(QStringLiteral("sendPositionRepeat"), m_sendPositionRepeat->isChecked());
    config->setValue(QStringLiteral("periodGPSValue"), m_repeatTime->value());
    config->setValue(QStringLiteral("lastGPSDate"), ctx->gpsManager->lastSent);
    config->setValue(QStringLiteral("DelayBeforeSending"), ctx->FlashageConfig->DelayBeforeSending);
    config->flush();

    // Comes after both flushes, so that the context is reloaded once the stores hold the new
    // choices.
    ctx->loadSOContext();
    leave();
}

// Acts at once, without waiting for OK. The boxes and sliders are not refilled, so a later OK
// writes what they still show.
void ConfigurationView::SOClear_clickHandler()
{
    MobileSharedObject::deleteAll();
}

void ConfigurationView::info(const QString &title, const QString &text)
{
    MessageBox::show(this, MessageBox::MB_OK, Ressources::IC_INFO, title, text);
}

// Ends in one of three ways: refused because the box is unticked, sent with the outcome told by a
// callback, or not sent with the reason told here.
void ConfigurationView::geolocTest_clickHandler()
{
    if (!m_sendPosition->isChecked()) {
        info(QStringLiteral("D\u00e9sactiv\u00e9 progiciel"),
             QStringLiteral("Vous n'avez pas autoris\u00e9 la transmission de votre position."));
        return;
    }
    TrelmoMobiliteContext *ctx = TrelmoMobiliteContext::instance();
    GPSManager *gps = ctx->gpsManager;
    // Starts the service even when the saved settings have it off, so that the test can run before
    // OK; leave() does not undo this.
    gps->isActiveGeoloc = true;
    gps->initializeGeolocalisation();

    // This one sending reports back: the user is told it worked only once
    // the server has answered it.
    const bool sent = ctx->geolocaliser(
        AMFProxy::ReponseCallback(this,
                                  [this](const amf::Ptr<Serveur_Reponse> &) {
                                      // The time shown moves only once the server has it.
                                      showLastSent(TrelmoMobiliteContext::instance()->lastGPSSent());
                                      info(QStringLiteral("G\u00e9olocalis\u00e9"),
                                           QStringLiteral("La position GPS a bien \u00e9t\u00e9 envoy\u00e9e."));
                                  }),
        AMFProxy::FaultHandler(this, [this](const remoting::Fault &fault) {
            // The server's or connection's own fault text follows on a second line.
            info(QStringLiteral("Envoi \u00e9chou\u00e9"),
                 QStringLiteral("La position GPS n'a pas pu \u00eatre envoy\u00e9e.\n") + fault.faultString);
        }));

    if (sent)
        return; // the answer tells the rest
    // Nothing was sent. A phone without GPS support needs a change of its settings, while in the
    // other case trying again after a few seconds may be enough.
    if (!gps->isGPSSupported()) {
        info(QStringLiteral("D\u00e9sactiv\u00e9 t\u00e9l\u00e9phone"),
             QStringLiteral("Votre t\u00e9l\u00e9phone a la fonctionnalit\u00e9 GPS d\u00e9sactiv\u00e9e."));
    } else {
        info(QStringLiteral("Information non re\u00e7ue"),
             QStringLiteral("Le progiciel n'a pas encore envoy\u00e9 de requ\u00eate de localisation. "
                            "Patientez quelques secondes puis r\u00e9-essayer."));
    }
}
