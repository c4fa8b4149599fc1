// Child forms, lookup lists, the multiple-selection picker and the processes
// popup of the record form.
#include "platform/amf/Ptr.h"
#include "views/FicheView.h"

#include "TrelmoMobiliteContext.h"
#include "components/MessageBox.h"
#include "frontal/RemoteObjectFactory.h"
#include "frontal/model/AMFProxy.h"
#include "frontal/remotevalues/Client_Composant_Evenement.h"
#include "frontal/remotevalues/Client_Fiche_Config.h"
#include "frontal/remotevalues/Client_Fiche_Evenement.h"
#include "frontal/remotevalues/Client_Suivi_Config.h"
#include "frontal/remotevalues/Serveur_Fiche_Content.h"
#include "frontal/remotevalues/Serveur_Reponse.h"
#include "frontal/remotevalues/Serveur_Selection_Multiple_Config.h"
#include "frontal/remotevalues/Serveur_TRIMM.h"
#include "frontal/remotevalues/Serveur_TRIMM_Item.h"
#include "plenor/fiche/IZunoTextBox.h"
#include "platform/ui/Navigator.h"
#include "services/utilities/Ressources.h"
#include "views/ScreenTargets.h"
#include "views/SuiviLookupRequest.h"
#include "views/components/TraitementList.h"
#include "views/models/SuiviRow.h"
#include "views/renderers/SuiviItemRenderer.h"
#ifdef TRELMO_FORMS_WITH_PICKER
#include "views/SelectionMultipleRequest.h"
#include "views/SelectionMultipleView.h"
#endif

#include <QPointer>
#include <algorithm>

// ------------------------------------------------------------- child forms

void FicheView::openChildFiche(const QString &program, const QString &model, const QString &state,
                               const QString &recid, const QString &suivi, bool, bool noInterface)
{
    // One opening at a time: a second "fenetre" or process is dropped.
    if (!m_childFicheOpenable)
        return;
    // The model the context gives for this program wins over the caller's, which serves only when
    // that lookup comes back empty. A process passes an empty model, so with no known model the
    // request leaves with none.
    const QString known = TrelmoMobiliteContext::instance()->getModelForDocument(program, QStringLiteral(""));
    auto config = RemoteObjectFactory::client_fiche_config();
    config->programme = program;
    config->modele = known.isEmpty() ? model : known;
    config->etat = state;
    config->recid = recid;
    config->suivi = suivi;
    config->noInterface = noInterface;
    config->crcStructure = QStringLiteral("");
    config->crcTrimm = QStringLiteral("");

    // The opening event carries one component without a field id. Its event code is the
    // four-letter text "null", not a null string.
    auto opening = RemoteObjectFactory::client_composant_evenement();
    opening->evenement = QStringLiteral("null");
    auto event = newFormEvent(true);
    event->composants->dense << amf::Value(opening);

    // Lowered before the request leaves, so a second call made while the answer is awaited hits
    // the test at the top. onChildOpened raises it again.
    m_childFicheOpenable = false;
    setDestructionPolicy(ui::DestructionPolicy::Never);
    AMFProxy *proxy = AMFProxy::instance();
    // The fault handler is a member of the shared proxy, not an argument of the call, so it is set
    // just before the request it is meant for.
    proxy->faultfuncCallback = AMFProxy::FaultHandler(this, [this](const remoting::Fault &fault) { onErrorFiche(fault); });
    // The lambda captures config, so the child form is later pushed with the same object the
    // server was asked with.
    proxy->fiche_Traitement(QStringLiteral("ouverture"), config, event,
                            AMFProxy::ReponseCallback(this, [this, config, noInterface](
                                                                const amf::Ptr<Serveur_Reponse> &reponse) {
                                onChildOpened(reponse, config, noInterface);
                            }));
}

// Sorts the answer four ways: a null one ends here, one without content only has its commands run,
// content for a visible and unblocked child is pushed as a new form, and any other content goes
// through onReponse on this form.
void FicheView::onChildOpened(const amf::Ptr<Serveur_Reponse> &reponse,
                              const amf::Ptr<Client_Fiche_Config> &config, bool noInterface)
{
    // Comes before every early return, so that a null or empty answer also lets the next child
    // open.
    m_childFicheOpenable = true;
    if (!reponse)
        return;
    const auto content = reponse->FicheContent();
    if (!content) {
        if (reponse->commandes)
            interpreteCommandes(reponse->commandes);
        return;
    }
    // A record being made gets its id from its first child, and sends it
    // from its next event on.
    if (m_ficheConfig && (m_ficheConfig->recid.isEmpty() || m_ficheConfig->recid == QLatin1String("0"))) {
        // Both copies of the id change together: the test above reads the config's, while
        // openMultipleSelectionList and onProcessChosen send m_sRecId. This precedes the choice of
        // a screen, so a child without one gives its parent an id too.
        m_ficheConfig->recid = content->parentRecId;
        m_sRecId = content->parentRecId;
    }
    if (!noInterface && !content->bloque) {
        QVariantMap request;
        request.insert(QStringLiteral("ficheConfig"), QVariant::fromValue(config));
        request.insert(QStringLiteral("isRecherche"), false);
        request.insert(QStringLiteral("parentSProg"), config->programme);
        request.insert(QStringLiteral("parentSMod"), config->modele);
        // The content already received travels with the request, which spares the child a second
        // request for its structure.
        request.insert(QStringLiteral("ficheContent"), QVariant::fromValue(content));
        setDestructionPolicy(ui::DestructionPolicy::Never);
        if (ui::Navigator *nav = navigator())
            nav->pushView<FicheView>(request);
        return;
    }
    // Without a screen of its own the child's answer refreshes this form.
    onReponse(reponse, QString());
}

// ------------------------------------------------------------------ lookups

void FicheView::openSimpleSelectionList(IZunoTextBox *textBox)
{
    if (!textBox)
        return;
    // The id is kept rather than the pointer, so that takeReturnedObject can check the field is
    // still in the form. A non-null id also marks a lookup as under way.
    m_currentTextBox = textBox->composantId();
    const QString selection = textBox->selection();
    auto config = RemoteObjectFactory::client_suivi_config();
    // The program is the part before the first bar, while the whole string goes out as parameters:
    // "abc|x|y" gives program "abc" and parameters "abc|x|y". Without a bar the two are equal.
    config->sProg = selection.section(QLatin1Char('|'), 0, 0);
    config->sMod = QStringLiteral("");
    config->sParametres = selection;
    config->sType = QStringLiteral("liste");
    config->maxRows = 50;
    config->crcStructure = QStringLiteral("");
    config->crcTrimm = QStringLiteral("");
    config->crcRequete = QStringLiteral("");
    config->restrict = textBox->text();
    SuiviLookupRequest request;
    request.suiviConfig = config;
    request.isF4 = true;
    setDestructionPolicy(ui::DestructionPolicy::Never);
    ScreenTargets::push(navigator(), ScreenTargets::SuiviView, QVariant::fromValue(request),
                        QVariant::fromValue(QPointer<QObject>(this)));
}

// Second half of a lookup: turns the row handed back by the list into an "L" event for the text
// box remembered by openSimpleSelectionList.
void FicheView::takeReturnedObject()
{
    ui::Navigator *nav = navigator();
    if (!nav || m_currentTextBox.isNull())
        return;
    // The lookup is spent whatever came back: a list left without a tap
    // hands back nothing and sends nothing.
    const QString id = m_currentTextBox;
    m_currentTextBox = QString();
    const QVariant returned = nav->poppedViewReturnedObject().object;
    // The exact type is tested because value() would turn anything unrelated into a default-made
    // row instead of failing.
    if (returned.metaType() != QMetaType::fromType<SuiviRow>())
        return;
    const SuiviRow row = returned.value<SuiviRow>();
    if (row.isNull() || !m_components.contains(id))
        return;
    auto event = RemoteObjectFactory::client_composant_evenement();
    event->champ = id;
    // The record id is found by counting from the end of the row, so the number of columns before
    // it does not matter.
    event->selectionRecId = row.fromEnd(SuiviItemRenderer::INDEX_RECID);
    event->evenement = QStringLiteral("L");
    serverEvent(event);
}

void FicheView::openMultipleSelectionList(const amf::Ptr<Serveur_Selection_Multiple_Config> &config)
{
    if (!config)
        return;
    // The origin of the request is written into the received config itself, not into a copy. It
    // must be complete before the picker is pushed with it.
    config->fromProg = m_sProg;
    config->fromMod = m_sMod;
    config->fromRecId = m_sRecId;
    config->fromEtat = m_sEtat;
    config->mode = QStringLiteral("ouverture");
#ifdef TRELMO_FORMS_WITH_PICKER
    SelectionMultipleRequest request;
    // The request refers back to this form, which therefore has to outlive the picker shown above
    // it.
    request.fiche = this;
    request.config = config;
    setDestructionPolicy(ui::DestructionPolicy::Never);
    if (ui::Navigator *nav = navigator())
        nav->pushView<SelectionMultipleView>(QVariant::fromValue(request));
#endif
}

// -------------------------------------------------------- processes popup

void FicheView::makeProcessEntries()
{
    // Emptied first, so a further run replaces the entries instead of doubling them. Sorted
    // processes come first, then the shortcuts in the order received.
    m_trtFiches.clear();
    const auto trimm = m_content ? m_content->Trimm() : nullptr;
    if (trimm && trimm->traitements) {
        // By label, in code-unit order; the content's own list too.
        QList<amf::Value> &items = trimm->traitements->dense;
        auto label = [](const amf::Value &v) {
            const auto item = v.as<Serveur_TRIMM_Item>();
            // An element of another type sorts under an empty label, and the loop below then skips
            // it.
            return item ? item->libelle() : QString();
        };
        // Equal labels keep the server's order. The comparison is case-sensitive: "Zone" comes
        // before "achat".
        std::stable_sort(items.begin(), items.end(),
                         [&](const amf::Value &a, const amf::Value &b) { return label(a) < label(b); });
        for (const amf::Value &v : std::as_const(items)) {
            const auto item = v.as<Serveur_TRIMM_Item>();
            if (!item)
                continue;
            TraitementEntry entry;
            entry.label = item->libelle();
            entry.type = QStringLiteral("trt");
            // A process entry holds the item pointer, a shortcut entry a plain string;
            // onProcessChosen tells them apart by this.
            entry.trt = QVariant::fromValue(item);
            entry.icon = Ressources::icon_trt;
            m_trtFiches << entry;
        }
    }
    if (m_content && !m_content->shortcuts.isNull()) {
        const QStringList parts = m_content->shortcuts.split(QLatin1Char(','));
        // Parts go in pairs, code then label: "a,Devis,b,Facture" makes two entries. An odd part
        // at the end is dropped: "a,Devis,b" has three parts, and at i = 2 the test 3 < 3 fails.
        // An empty string splits into one part and makes no entry.
        for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
            TraitementEntry entry;
            entry.label = parts.at(i + 1);
            entry.type = QStringLiteral("FI");
            entry.trt = parts.at(i);
            entry.icon = Ressources::icon_trt;
            m_trtFiches << entry;
        }
    }
}

void FicheView::openProcesses()
{
    if (m_trtFiches.isEmpty()) {
        MessageBox::show(this, MessageBox::MB_OK, Ressources::IC_INFO, QStringLiteral("Aucun traitement"),
                         QStringLiteral("Il n'y a aucun traitement de disponible pour cette fiche"));
        return;
    }
    auto *popup = new TraitementList;
    popup->setObjectName(QStringLiteral("traitementsPopup"));
    // With the form as context object, the connection ends when the form is destroyed.
    connect(popup, &TraitementList::itemClick, this, [this](const TraitementEntry &entry, int) { onProcessChosen(entry); });
    popup->show(this, m_trtFiches, QStringLiteral("Traitements"));
}

void FicheView::onProcessChosen(const TraitementEntry &entry)
{
    // A form shortcut ("FI") only closes the popup.
    const auto item = entry.trt.value<amf::Ptr<Serveur_TRIMM_Item>>();
    // The conversion gives a null pointer for a shortcut, whose value is a string.
    if (!item)
        return;
    // Only a process without opening message opens; an absent one counts as
    // a message.
    if (item->messageOuverture.isNull() || !item->messageOuverture.isEmpty()) {
        MessageBox::show(this, MessageBox::MB_OK, Ressources::IC_INFO, QStringLiteral("Non impl\u00e9ment\u00e9"),
                         QStringLiteral("Les traitements ne sont pas encore impl\u00e9ment\u00e9s."));
        return;
    }
    // The process works on this form's own record. Its noInterface flag decides in onChildOpened
    // whether a screen is pushed or the answer is applied here.
    openChildFiche(item->programme, QStringLiteral(""), QStringLiteral("M"), m_sRecId, QStringLiteral(""), false,
                   item->noInterface);
}
