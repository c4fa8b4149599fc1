/*
 * Runs the sort screen between the pushed list and the session context. Activation builds the
 * model from the list's offered columns and the choice found under its key; OK writes the model's
 * entries back under a key computed the same way. All three buttons end in leave(), and OK stores
 * first.
 */
#include "platform/amf/Ptr.h"
#include "SortView.h"

#include "TrelmoMobiliteContext.h"
#include "frontal/remotevalues/Serveur_Suivi_Content.h"
#include "frontal/remotevalues/Serveur_Suivi_Modele.h"
#include "platform/ui/Navigator.h"
#include "views/SortChoice.h"
#include "views/lists/SortList.h"
#include "views/models/SortModel.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVariantMap>

SortView::SortView(QWidget *parent)
    : ui::View(parent)
    , m_model(new SortModel(this))
    , m_list(new SortList)
    , m_back(new QPushButton(tr("Retour")))
    , m_ok(new QPushButton(tr("OK")))
    , m_cancel(new QPushButton(tr("Annuler")))
{
    setObjectName(QStringLiteral("SortView"));
    setTitle(QStringLiteral("Tris"));
    m_back->setObjectName(QStringLiteral("backButton"));
    m_ok->setObjectName(QStringLiteral("okButton"));
    m_cancel->setObjectName(QStringLiteral("cancelButton"));
    for (QPushButton *b : {m_ok, m_cancel})
        b->setMinimumHeight(48);
    setNavigationContent({m_back});
    m_list->setSortModel(m_model);

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(12, 0, 12, 12);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 8, 0, 0);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);

    connect(m_back, &QPushButton::clicked, this, &SortView::leave);
    connect(m_cancel, &QPushButton::clicked, this, &SortView::leave);
    connect(m_ok, &QPushButton::clicked, this, &SortView::onOkClick);
    // The list comes through data(), so the entries are built on activation rather than in the
    // constructor.
    connect(this, &ui::View::activated, this, &SortView::buildList);
}

SortView::~SortView() = default;

QVariant SortView::request(const amf::Ptr<Serveur_Suivi_Content> &suivi)
{
    QVariantMap data;
    // The member name and the value's type must both match what buildList reads; otherwise it gets
    // a null list.
    data.insert(QStringLiteral("suivi"), QVariant::fromValue(suivi));
    return data;
}

void SortView::buildList()
{
    m_suivi = data().toMap().value(QStringLiteral("suivi")).value<amf::Ptr<Serveur_Suivi_Content>>();
    // With no list the screen is built empty, and m_suivi stays null so that OK stores nothing.
    if (!m_suivi) {
        m_model->build({}, {}, false);
        return;
    }
    // The model may be null: offeredColumns then gives no columns, and the key still forms.
    const auto modele = m_suivi->Modele();
    const QString key = SortChoice::key(*m_suivi);
    const auto &filtres = TrelmoMobiliteContext::instance()->suiviFiltres;
    const auto stored = filtres.constFind(key);
    // A missing key and a nullish value both count as no choice. The flag is passed along with the
    // entries because a stored choice that holds none and the absence of a choice would otherwise
    // look the same to the model.
    const bool hasStored = stored != filtres.cend() && !stored->isNullish();
    m_model->build(SortChoice::offeredColumns(modele.get()),
                   hasStored ? SortChoice::fromStored(*stored) : QList<SortColumnEntry>(), hasStored);
}

void SortView::onOkClick()
{
    if (m_suivi) {
        // Must come before entries() is read, so that the choice is stored as reSort() leaves it.
        m_model->reSort();
        TrelmoMobiliteContext::instance()->suiviFiltres.insert(SortChoice::key(*m_suivi),
                                                               SortChoice::toStored(m_model->entries()));
    }
    leave();
}

void SortView::leave()
{
    if (ui::Navigator *nav = navigator())
        nav->popView();
}
