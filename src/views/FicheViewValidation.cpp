// Validation, closing and the return of the record form.
#include "platform/amf/Ptr.h"
#include "views/FicheView.h"

#include "views/FichePictureJoin.h"

#include "TrelmoMobiliteContext.h"
#include "frontal/RemoteObjectFactory.h"
#include "frontal/model/AMFProxy.h"
#include "frontal/remotevalues/Client_Composant_Evenement.h"
#include "frontal/remotevalues/Client_Fiche_Evenement.h"
#include "frontal/remotevalues/Client_Suivi_Traitement.h"
#include "frontal/remotevalues/Serveur_Command_Content.h"
#include "frontal/remotevalues/Serveur_Fiche_Content.h"
#include "frontal/remotevalues/Serveur_Reponse.h"
#include "frontal/remotevalues/Serveur_Suivi_Content.h"
#include "plenor/fiche/IZunoComponent.h"
#include "plenor/fiche/IZunoPictureComponent.h"
#include "views/FicheReturnObject.h"

#include <QPointer>
#include <QTimer>

namespace {

// A command that keeps the form open: its own program's message, or a window
// of its own program.
bool keepsFormOpen(const amf::ArrayPtr &commandes, const QString &sProg)
{
    if (!commandes)
        return false;
    for (const amf::Value &item : commandes->dense) {
        const auto command = item.as<Serveur_Command_Content>();
        if (!command)
            continue;
        if (command->type == QLatin1String("message") && !command->sprog.isNull()
            && (command->sprog == sProg || command->sprog.isEmpty()))
            return true;
        if (command->type == QLatin1String("fenetre") && command->sprog == sProg)
            return true;
    }
    return false;
}

} // namespace

void FicheView::timedValidate(bool closing)
{
    if (m_validating)
        return;
    if (m_hasPages && !checkMandatoryFields())
        return;
    wait(true);
    m_validating = true;
    m_tmp = closing;
    m_validateTimer->start();
}

bool FicheView::isValidationPending() const
{
    return m_validateTimer->isActive();
}

void FicheView::onVal()
{
    // A form that left during the delay sends nothing.
    if (!onStack()) {
        m_validating = false;
        wait(false);
        return;
    }
    validate(m_tmp);
}

bool FicheView::collectChanges(QList<amf::Ptr<Client_Composant_Evenement>> *events)
{
    // The whole form is checked before any event is made: a refusal leaves
    // every field as the user left it.
    if (!checkValidationFields())
        return false;
    if (m_hasImgToSend && m_validating)
        preparePictureSending();
    else
        m_pictureJoin.reset();
    for (const QString &id : std::as_const(m_fieldOrder)) {
        IZunoComponent *field = m_components.value(id);
        if (!field)
            continue;
        if (auto *picture = dynamic_cast<IZunoPictureComponent *>(field)) {
            // Pictures go only with a validation the user asked for.
            if (m_validating)
                appendPictureEvents(field, picture, events);
            continue;
        }
        if (!field->isModified())
            continue;
        if (auto event = field->getServerEvent())
            *events << event;
    }
    m_pictureJoin.reset();
    return true;
}

void FicheView::preparePictureSending()
{
    // Stacks and joins are made on copies, once the check has passed, so a
    // refused validation sends the same pictures again at the next OK.
    QList<IZunoComponent *> fields;
    for (const QString &id : std::as_const(m_fieldOrder)) {
        if (IZunoComponent *field = m_components.value(id))
            fields << field;
    }
    m_pictureJoin = std::make_unique<FichePictureJoin>(fields);
}

void FicheView::appendPictureEvents(IZunoComponent *field, IZunoPictureComponent *,
                                    QList<amf::Ptr<Client_Composant_Evenement>> *events)
{
    // A picture field with none of its own may still carry the stack.
    if (!m_pictureJoin)
        return;
    for (const auto &event : m_pictureJoin->eventsOf(field)) {
        if (event)
            *events << event;
    }
}

void FicheView::validate(bool closing)
{
    m_closeCanceled = false;
    QList<amf::Ptr<Client_Composant_Evenement>> changes;
    if (!collectChanges(&changes)) {
        wait(false);
        m_validating = false;
        return;
    }
    auto click = RemoteObjectFactory::client_composant_evenement();
    click->champ = m_content && m_content->contexteHerite ? m_idCancel : m_idOk;
    click->evenement = QStringLiteral("C");

    m_closingValidation = closing;
    auto event = newFormEvent(true);
    event->isRechValid = m_isRecherche;
    for (const auto &change : std::as_const(changes))
        event->composants->dense << amf::Value(change);
    event->composants->dense << amf::Value(click);

    // The answer may come once the form has left: then only the list that
    // opened it hears of it.
    QPointer<FicheView> self(this);
    const QVariant search = m_searchCallBack;
    const QVariant update = m_updateCallBack;
    const bool recherche = m_isRecherche;
    const QString sProg = m_sProg;
    auto answered = [self, search, update, recherche, sProg](const amf::Ptr<Serveur_Reponse> &reponse) {
        if (self && self->onStack())
            self->onValide(reponse);
        else if (reponse && !keepsFormOpen(reponse->commandes, sProg))
            runListCallbacks(reponse, search, update, recherche);
    };

    AMFProxy *proxy = AMFProxy::instance();
    proxy->faultfuncCallback = AMFProxy::FaultHandler(this, [this](const remoting::Fault &fault) { onErrorFiche(fault); });
    if (m_trt) {
        m_trt->setEvenements(event);
        m_trt->etat = QStringLiteral("fermeture");
        proxy->suivi_Traitement(m_trt,
                                AMFProxy::TraitementCallback([answered](const amf::Ptr<Serveur_Reponse> &reponse,
                                                                        const amf::Ptr<Client_Suivi_Traitement> &) {
                                    answered(reponse);
                                }),
                                false);
    } else {
        proxy->fiche_getEvent(event, AMFProxy::EventCallback([answered](const amf::Ptr<Serveur_Reponse> &reponse,
                                                                        const QString &) { answered(reponse); }));
    }
}

void FicheView::runListCallbacks(const amf::Ptr<Serveur_Reponse> &reponse, const QVariant &searchCallBack,
                                 const QVariant &updateCallBack, bool isRecherche)
{
    const auto content = reponse->FicheContent();
    if (content && !content->bloque) {
        if (const auto search = searchCallBack.value<SuiviSearchCallback>())
            search(content->parentRecId);
    }
    if (const auto rows = reponse->SuiviContent()) {
        if (const auto update = updateCallBack.value<SuiviUpdateCallback>())
            update(rows, isRecherche);
    }
}

void FicheView::onValide(const amf::Ptr<Serveur_Reponse> &reponse)
{
    m_validating = false;
    wait(false);
    if (!reponse)
        return;
    if (TrelmoMobiliteContext::instance()->hasDisconnected(othersThanOwnMessages(reponse->commandes), this))
        return;
    m_suiviReturn = reponse->SuiviContent();
    // Messages here are read with `validating` cleared: they answer "A".
    interpreteCommandes(reponse->commandes);
    if (m_closeCanceled)
        return; // refused: the fields keep what the user typed

    const auto content = reponse->FicheContent();
    if (content && !content->bloque) {
        if (const auto search = m_searchCallBack.value<SuiviSearchCallback>())
            search(content->parentRecId);
        if (m_closingValidation)
            close(true);
    }
    if (m_suiviReturn) {
        if (const auto update = m_updateCallBack.value<SuiviUpdateCallback>())
            update(m_suiviReturn, m_isRecherche);
    }
    if (content) {
        // A blocked content keeps the form open and unchanged.
        if (!content->bloque)
            leave();
        return;
    }
    close(true);
    leave();
}

void FicheView::close(bool)
{
    if (m_closeCanceled)
        return;
    m_closed = true;
}
