/*
 * Shows one record form and drives it from request to closing. Activation reads the request and
 * either shows the content that came with it or asks the server through AMFProxy; both ways end in
 * build(), which m_built limits to one run. build() creates the fields, keyed by id in
 * m_components, and later answers go through onUpdate, which changes those fields without
 * rebuilding them. wait() brackets the requests, and leave() closes the form when it is the active
 * view.
 */
#include "platform/amf/Ptr.h"
#include "views/FicheView.h"

#include "views/FichePictureJoin.h"

#include "TrelmoMobiliteContext.h"
#include "components/MessageBox.h"
#include "frontal/FicheBuffer.h"
#include "frontal/RemoteObjectFactory.h"
#include "frontal/model/AMFProxy.h"
#include "frontal/remotevalues/Client_Fiche_Config.h"
#include "frontal/remotevalues/Client_Suivi_Traitement.h"
#include "frontal/remotevalues/Serveur_Composant.h"
#include "frontal/remotevalues/Serveur_Fiche_Content.h"
#include "frontal/remotevalues/Serveur_Fiche_Donnee.h"
#include "frontal/remotevalues/Serveur_Fiche_Structure.h"
#include "frontal/remotevalues/Serveur_Propriete.h"
#include "frontal/remotevalues/Serveur_Reponse.h"
#include "plenor/fiche/IZunoComponent.h"
#include "plenor/fiche/IZunoPictureComponent.h"
#include "plenor/fiche/ZunoButton.h"
#include "plenor/fiche/ZunoComponentKinds.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchScroll.h"
#include "services/utilities/Ressources.h"
#include "views/FicheReturnObject.h"
#include "views/layout/FicheLayout.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

// Sets up the empty frame: scrolling fields above, and a bar with the page buttons around the
// action buttons. The fields themselves are added by build().
FicheView::FicheView(QWidget *parent)
    : ui::View(parent)
    , m_menuButton(new QToolButton(this))
    , m_scroller(new QScrollArea(this))
    , m_contentPane(new QWidget)
    , m_contentLayout(new FicheLayout(m_contentPane))
    , m_actionButtons(new QWidget(this))
    , m_precBlock(new QPushButton(this))
    , m_nextBlock(new QPushButton(this))
{
    // Single shot: each start leads to at most one onVal call, after VALIDATION_DELAY_MS, unless
    // leave() stops it first.
    m_validateTimer = new QTimer(this);
    m_validateTimer->setSingleShot(true);
    m_validateTimer->setInterval(VALIDATION_DELAY_MS);
    connect(m_validateTimer, &QTimer::timeout, this, &FicheView::onVal);
    setObjectName(QStringLiteral("FicheView"));
    setTitle(LOADING_TITLE);

    m_menuButton->setObjectName(QStringLiteral("menuButton"));
    m_menuButton->setIcon(Ressources::icon_trt.icon());
    m_menuButton->setAutoRaise(true);
    setActionContent({m_menuButton});
    connect(m_menuButton, &QToolButton::clicked, this, &FicheView::openProcesses);
    // The same command as the tool button, offered in the view's menu too.
    m_processesItem = new QAction(QStringLiteral("Traitements"), this);
    connect(m_processesItem, &QAction::triggered, this, &FicheView::openProcesses);
    setViewMenuItems({m_processesItem});

    m_contentLayout->setHorizontalAlign(FicheLayout::HorizontalAlign::Justify);
    m_contentLayout->setContentsMargins(8, 8, 8, 8);
    m_scroller->setWidget(m_contentPane);
    m_scroller->setWidgetResizable(true);
    m_scroller->setFrameShape(QFrame::NoFrame);
    m_scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui::TouchScroll::enable(m_scroller);

    // placeFormButton casts this layout back to QHBoxLayout, so its type must not change without
    // that cast.
    auto *buttons = new QHBoxLayout(m_actionButtons);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(6);
    m_actionButtons->hide();

    // Hidden from the start, so that no page button shows while the form is loading.
    m_precBlock->setText(QStringLiteral("<"));
    m_nextBlock->setText(QStringLiteral(">"));
    for (QPushButton *page : {m_precBlock, m_nextBlock}) {
        page->setMinimumSize(60, 60);
        page->hide();
    }
    connect(m_precBlock, &QPushButton::clicked, this, &FicheView::previousPage);
    connect(m_nextBlock, &QPushButton::clicked, this, &FicheView::nextPage);

    auto *bar = new QHBoxLayout;
    bar->setContentsMargins(8, 4, 8, 8);
    bar->setSpacing(6);
    bar->addWidget(m_precBlock);
    bar->addWidget(m_actionButtons, 1);
    bar->addWidget(m_nextBlock);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_scroller, 1);
    column->addLayout(bar);

    connect(this, &ui::View::activated, this, &FicheView::onActivated);
}

FicheView::~FicheView()
{
    // A form that goes while its request is under way takes its wait
    // indicator with it: no answer will ever hide it.
    if (m_waiting)
        TrelmoMobiliteContext::instance()->waitPopup(this, false);
}

QWidget *FicheView::menuButton() const
{
    return m_menuButton;
}

// Adds the ".w" ending where the name does not contain it in either case: "client" becomes
// "client.w", while "client.W" stays. A null name stays null, so a request without a parent
// program does not gain one called ".w".
QString FicheView::withProgramSuffix(const QString &program)
{
    if (program.isNull() || program.contains(QLatin1String(".w"), Qt::CaseInsensitive))
        return program;
    return program + QStringLiteral(".w");
}

// Missing keys give null pointers, false or null strings. It runs at each activation; the program,
// model, state and record id keep their previous values when no configuration comes with the
// request.
void FicheView::readRequest()
{
    const QVariantMap request = data().toMap();
    m_ficheConfig = request.value(QStringLiteral("ficheConfig")).value<amf::Ptr<Client_Fiche_Config>>();
    m_isRecherche = request.value(QStringLiteral("isRecherche")).toBool();
    m_trt = request.value(QStringLiteral("trt")).value<amf::Ptr<Client_Suivi_Traitement>>();
    m_parentSProg = withProgramSuffix(request.value(QStringLiteral("parentSProg")).toString());
    m_parentSMod = request.value(QStringLiteral("parentSMod")).toString();
    m_searchCallBack = request.value(QStringLiteral("searchCallBack"));
    m_updateCallBack = request.value(QStringLiteral("updateCallBack"));
    if (m_ficheConfig) {
        m_sProg = m_ficheConfig->programme;
        m_sMod = m_ficheConfig->modele;
        m_sEtat = m_ficheConfig->etat;
        m_sRecId = m_ficheConfig->recid;
    }
}

// Also runs when the form comes back to the front after another screen. m_content tells the cases
// apart: once it is set, nothing is loaded again and just the returned object is taken.
void FicheView::onActivated()
{
    // Kept alive only while it expects something back (lookup, picker, child).
    setDestructionPolicy(ui::DestructionPolicy::Auto);
    m_menuButton->show();
    setActionBarVisible(true);
    // Paths that send no request must end the wait themselves; the request path leaves it on until
    // the answer or fault arrives.
    wait(true);
    readRequest();
    if (!m_content) {
        // A form pushed with its content shows it: the server has just sent it.
        const auto carried = data().toMap().value(QStringLiteral("ficheContent")).value<amf::Ptr<Serveur_Fiche_Content>>();
        if (carried) {
            m_content = carried;
            wait(false);
            build();
            // After build(), so that the fields exist when the returned object is handled.
            takeReturnedObject();
            return;
        }
        if (!m_ficheConfig) {
            wait(false);
            return;
        }
        // The checksums of the buffered structure and trimmings go into the configuration before
        // it is handed to getFiche.
        m_ficheConfig->crcStructure = FicheBuffer::instance()->getStructureCrc(m_sProg, m_sMod);
        m_ficheConfig->crcTrimm = FicheBuffer::instance()->getTrimmCrc(m_sProg);
        AMFProxy *proxy = AMFProxy::instance();
        // The fault handler sits on the shared proxy and not on the call, so it is set right
        // before the request it belongs to.
        proxy->faultfuncCallback = AMFProxy::FaultHandler(this, [this](const remoting::Fault &fault) { onErrorFiche(fault); });
        proxy->getFiche(m_ficheConfig, AMFProxy::ReponseCallback(this, [this](const amf::Ptr<Serveur_Reponse> &reponse) {
                            onFicheReponse(reponse);
                        }));
        return;
    }
    wait(false);
    takeReturnedObject();
}

// The wait ends first, whatever the answer holds. A disconnection is dealt with before the content
// is looked at, so that it is not reported as an empty answer.
void FicheView::onFicheReponse(const amf::Ptr<Serveur_Reponse> &reponse)
{
    wait(false);
    if (!reponse)
        return;
    if (TrelmoMobiliteContext::instance()->hasDisconnected(reponse->commandes, this))
        return;
    if (m_content)
        return; // built already (a second answer to the same request)
    const auto content = reponse->FicheContent();
    if (!content) {
        MessageBox::show(this, MessageBox::MB_OK, Ressources::IC_CANCEL, QStringLiteral("Erreur"),
                         QStringLiteral("La r\u00e9ponse serveur est vide. Les droits ne sont peut-\u00eatre pas "
                                        "correctement param\u00e9tr\u00e9s."));
        leave();
        return;
    }
    m_content = content;
    build();
}

// Runs once per form. The order below matters: properties and data look their fields up by id, so
// entries applied before chargeStructure would find no field and be dropped.
void FicheView::build()
{
    if (m_built || !m_content)
        return;
    // Set before the work starts, so that a call arriving during one of the steps returns at once.
    m_built = true;
    // Comes before Structure() is read, so that the steps below work on the content as the buffer
    // leaves it.
    FicheBuffer::instance()->saveAndLoadBuffer(m_sProg, m_sMod, m_content);

    bool grid = false;
    const auto structure = m_content->Structure();
    if (structure && structure->composants) {
        for (const amf::Value &item : structure->composants->dense) {
            const auto composant = item.as<Serveur_Composant>();
            // Fields whose id starts with "G-" are left out by chargeStructure; the flag keeps the
            // message and the cancel for the end, when the form is complete enough to be
            // cancelled.
            if (composant && composant->champ.startsWith(QLatin1String("G-")))
                grid = true;
        }
    }
    setTitle(m_content->titre);
    makeProcessEntries();
    // Built out of sight, shown once: the fields of other pages are never shown.
    m_contentPane->hide();
    chargeStructure();
    chargeProprietes(m_content);
    chargePagination(m_content);
    repositionLabels();
    chargeDonnees(m_content);
    chargePage();
    m_contentPane->show();
    m_actionButtons->show();

    if (grid) {
        MessageBox::show(this, MessageBox::MB_OK, Ressources::IC_CLEAR, QStringLiteral("Indisponible"),
                         QStringLiteral("Cette fiche n'est pas accessible dans cette version."));
        // The form's own cancel: a paged form asks, an inherited context is
        // saved, a process that opened the form is closed.
        cancel();
    }
}

void FicheView::chargeStructure()
{
    const auto structure = m_content->Structure();
    if (!structure || !structure->composants)
        return;

    // The extended properties of each field, for the picture and signature tests.
    QHash<QString, QStringList> extended;
    // Several entries for one field add up under its id.
    if (m_content->proprietes) {
        for (const amf::Value &item : m_content->proprietes->dense) {
            if (const auto property = item.as<Serveur_Propriete>())
                extended[property->champ] << property->proprietesEtendues;
        }
    }

    for (const amf::Value &item : structure->composants->dense) {
        const auto composant = item.as<Serveur_Composant>();
        // Without an id a field could never be updated nor sent.
        if (!composant || composant->champ.isEmpty() || composant->champ.startsWith(QLatin1String("G-")))
            continue;
        // The extended properties are part of the spec because the kind of field is chosen at
        // creation, before chargeProprietes runs.
        const ZunoComponentSpec spec{composant->objet, composant->type, extended.value(composant->champ)};
        IZunoComponent *field = ZunoComponentKinds::create(spec, this);
        if (!field)
            continue;
        if (dynamic_cast<IZunoPictureComponent *>(field))
            m_hasImgToSend = true;
        // A later component with the same id is the field: the earlier one
        // could never be updated nor sent, so it leaves the page.
        if (IZunoComponent *earlier = m_components.value(composant->champ)) {
            // The id gives up its old place and is appended again below: A, B, A ends as B, A,
            // matching the order of the widgets on the page.
            m_fieldOrder.removeOne(composant->champ);
            QWidget *gone = earlier->widget();
            // Out of the layout and hidden at once, because deleteLater() destroys the widget only
            // when control returns to the event loop.
            m_contentLayout->removeWidget(gone);
            gone->hide();
            gone->deleteLater();
        }
        m_components.insert(composant->champ, field);
        m_fieldOrder << composant->champ;
        field->setComposant(composant);
        field->setComposantId(composant->champ);
        m_contentLayout->addWidget(field->widget());
    }
}

// Used for the first content and for later updates. Entries for an unknown id are passed over.
void FicheView::chargeProprietes(const amf::Ptr<Serveur_Fiche_Content> &content)
{
    if (!content || !content->proprietes)
        return;
    for (const amf::Value &item : content->proprietes->dense) {
        const auto property = item.as<Serveur_Propriete>();
        if (!property)
            continue;
        IZunoComponent *field = m_components.value(property->champ);
        if (!field)
            continue;
        field->setProperties(property);
        // After setProperties, so that the button's role is judged with its new properties.
        placeFormButton(field);
    }
    // Once after the loop, when m_idOk is known and the properties are in place.
    applyOkVisibility();
}

// Records which fields are the form's OK and Cancel and moves them from the page to the bar below
// it. Fields that are neither stay where they are.
void FicheView::placeFormButton(IZunoComponent *field)
{
    auto *button = dynamic_cast<ZunoButton *>(field);
    if (!button)
        return;
    if (button->isButtonOk())
        m_idOk = button->composantId();
    else if (button->isButtonCancel())
        m_idCancel = button->composantId();
    else
        return;
    // True at the first call alone: a button already moved is no longer in the content layout, so
    // repeated updates do not move it again.
    if (m_contentLayout->indexOf(button) >= 0) {
        m_contentLayout->removeWidget(button);
        m_actionButtons->layout()->addWidget(button);
        // Equal stretch factors make the buttons share the width of the bar.
        static_cast<QHBoxLayout *>(m_actionButtons->layout())->setStretchFactor(button, 1);
    }
}

void FicheView::applyOkVisibility()
{
    // The OK button shows when its properties allow it and the current page
    // is the last.
    IZunoComponent *ok = m_components.value(m_idOk);
    if (!ok)
        return;
    const auto properties = ok->properties();
    // A button without properties stays hidden, as does one on any page but the last.
    ok->setIsVisible(properties && properties->visible && m_lastPage);
}

// Sets values on existing fields; data for an id without a field is ignored.
void FicheView::chargeDonnees(const amf::Ptr<Serveur_Fiche_Content> &content)
{
    if (!content || !content->donnees)
        return;
    for (const amf::Value &item : content->donnees->dense) {
        const auto donnee = item.as<Serveur_Fiche_Donnee>();
        if (!donnee)
            continue;
        if (IZunoComponent *field = m_components.value(donnee->champ))
            field->setDonnee(donnee);
    }
}

// Applies a later answer to the form already shown; its structure is not read. A null content ends
// the wait and changes nothing else.
void FicheView::onUpdate(const amf::Ptr<Serveur_Fiche_Content> &content)
{
    wait(false);
    if (!content)
        return;
    chargeProprietes(content);
    chargeDonnees(content);
    chargePage();
    m_closeCanceled = false;
}

// Keeps the indicator, m_waiting and the buttons in step. While a request is under way, paging and
// OK are disabled, so that a second tap cannot start another; the destructor relies on m_waiting
// to know whether an indicator is still up.
void FicheView::wait(bool show)
{
    TrelmoMobiliteContext::instance()->waitPopup(this, show);
    m_waiting = show;
    m_precBlock->setEnabled(!show);
    m_nextBlock->setEnabled(!show);
    // Before build() there is no such field, and just the page buttons change.
    if (IZunoComponent *ok = m_components.value(m_idOk))
        ok->widget()->setEnabled(!show);
}

// Packs the last validation's list content and the search flag in the type that
// FicheReturnObject::fromVariant recognises directly.
QVariant FicheView::createReturnObject()
{
    FicheReturnObject returned;
    returned.suiviReturn = m_suiviReturn;
    returned.isRecherche = m_isRecherche;
    return returned.toVariant();
}

// Searches from the top down, where the form usually is; without a navigator it counts as not on
// the stack.
bool FicheView::onStack() const
{
    ui::Navigator *nav = navigator();
    if (!nav)
        return false;
    for (int i = nav->length() - 1; i >= 0; --i) {
        if (nav->viewAt(i) == this)
            return true;
    }
    return false;
}

// Marks the form closed and stops the pending validation before looking at the stack, so both also
// hold for a form that cannot be popped now.
void FicheView::leave()
{
    m_closed = true;
    m_validateTimer->stop();
    // Only the form itself leaves: a form covered by another screen, or
    // already popped, pops nothing.
    ui::Navigator *nav = navigator();
    if (nav && nav->activeView() == this && onStack())
        nav->popView(ui::Navigator::Transition::Flip);
}
