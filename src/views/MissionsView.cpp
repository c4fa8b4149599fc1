/*
 * Lists the missions held by the view model and lets the user send or delete those in the shared
 * MissionsPool. The buttons act on the pool and not on the rows; pulling the list down and the
 * pool's sendAnswered signal both lead to refresh, which goes through the model. The filter
 * depends on m_hide, settled at the first activation.
 */
#include "MissionsView.h"

#include "TrelmoMobiliteContext.h"
#include "model/FlashageConfiguration.h"
#include "model/MissionPoolManager.h"
#include "platform/ui/KeyDownEvent.h"
#include "platform/ui/Navigator.h"
#include "views/lists/MissionsList.h"
#include "views/models/MissionsModel.h"

#include <QHBoxLayout>
#include <QResizeEvent>
#include <QTimer>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

MissionsView::MissionsView(QWidget *parent)
    : ui::View(parent)
    , m_model(new MissionsModel(this))
    , m_list(new MissionsList(m_model, this))
    , m_managePool(new QPushButton(QStringLiteral("Envoyer"), this))
    , m_delete(new QPushButton(QStringLiteral("Supprimer les missions \u00e0 scanner"), this))
    , m_back(new QPushButton(QStringLiteral("Retour")))
{
    setObjectName(QStringLiteral("MissionsView"));
    setTitle(QStringLiteral("Communication"));
    m_list->setObjectName(QStringLiteral("MissionsList"));
    m_managePool->setObjectName(QStringLiteral("ManagePoolButton"));
    m_delete->setObjectName(QStringLiteral("DeleteButton"));
    m_back->setObjectName(QStringLiteral("backButton"));
    setNavigationContent({m_back});
    for (QPushButton *b : {m_managePool, m_delete})
        b->setMinimumHeight(48);

    auto *hint = new QLabel(QStringLiteral("Tirez la liste vers le bas pour l'actualiser"), this);
    hint->setAlignment(Qt::AlignCenter);
    // Muted, yet at 4.5:1 on the screen.
    hint->setStyleSheet(QStringLiteral("color: #5F5C70;"));
    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(6, 0, 6, 6);
    buttons->addWidget(m_managePool, 1);
    buttons->addWidget(m_delete, 1);
    auto *box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(4);
    box->addWidget(hint);
    box->addWidget(m_list, 1);
    box->addLayout(buttons);

    m_model->setSource(m_vm.MissionsAR);
    // The lambda reads m_hide at each call, not a copy taken here. While it is false every mission
    // passes; once true, only processed ones do, so five missions with two processed leave two
    // rows.
    m_model->setFilterFunction([this](const Mission &m) { return !m_hide || m.IsProcessed; });

    connect(m_list, &MissionsList::pulledDown, this, &MissionsView::refresh);
    // The rows follow the answers to the sending, as a pull would.
    connect(TrelmoMobiliteContext::instance()->MissionsPool, &MissionPoolManager::sendAnswered, this,
            &MissionsView::refresh);
    connect(m_managePool, &QPushButton::clicked, this,
            [] { TrelmoMobiliteContext::instance()->MissionsPool->ManageMissionsPool(true); });
    connect(m_delete, &QPushButton::clicked, this,
            [] { TrelmoMobiliteContext::instance()->MissionsPool->DeleteUntreatedMissions(); });
    connect(m_back, &QPushButton::clicked, this, &MissionsView::onBack);
    connect(this, &ui::View::activated, this, &MissionsView::onActivated);
}

void MissionsView::onActivated()
{
    // Later activations return here, so the hide option and the rows stay as the first one set
    // them.
    if (m_complete)
        return;
    m_complete = true;
    // Set before the model refresh, which would otherwise filter with the old value. Mock mode
    // shows all missions whatever the configuration says.
    m_hide = TrelmoMobiliteContext::instance()->FlashageConfig->HideMissionAScanner
        && !TrelmoMobiliteContext::isMock();
    m_model->refresh();
}

void MissionsView::resizeEvent(QResizeEvent *event)
{
    ui::View::resizeEvent(event);
    // The managed popup follows on the next frame.
    const QSize old = event->oldSize();
    // The old size is copied because the event no longer exists when the timer fires. Naming this
    // view as the timer's context cancels the call if the view is destroyed first.
    QTimer::singleShot(0, this, [this, old] { TrelmoMobiliteContext::resizedScreen(old, this); });
}

void MissionsView::refresh()
{
    m_model->refresh();
}

void MissionsView::onBack()
{
    // The button acts as the device's back key: the context sees a key event first, while this
    // view is still in place, and the view is popped afterwards whatever became of the event.
    ui::KeyDownEvent back(Qt::Key_Back, window());
    TrelmoMobiliteContext::keyDownEvent(&back);
    if (ui::Navigator *nav = navigator())
        nav->popView();
}
