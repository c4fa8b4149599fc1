// Field events, server commands and the cancel of the record form.
#include "platform/amf/Ptr.h"
#include "views/FicheView.h"

#include "TrelmoMobiliteContext.h"
#include "components/MessageBox.h"
#include "frontal/RemoteObjectFactory.h"
#include "frontal/model/AMFProxy.h"
#include "frontal/remotevalues/Client_Composant_Evenement.h"
#include "frontal/remotevalues/Client_Fiche_Evenement.h"
#include "frontal/remotevalues/Serveur_Command_Content.h"
#include "frontal/remotevalues/Serveur_Fiche_Content.h"
#include "frontal/remotevalues/Serveur_Reponse.h"
#include "plenor/fiche/IZunoComponent.h"
#include "plenor/fiche/IZunoTextBox.h"
#include "platform/ui/Navigator.h"
#include "services/utilities/MessageManager.h"
#include "services/utilities/Ressources.h"
#include "views/components/TraitementEntry.h"

#include <QPointer>
#include <QTimer>

QString FicheView::faultText(const remoting::Fault &fault)
{
    return QStringLiteral("Une erreur est survenue. Veuillez r\u00e9it\u00e9rer.\r\n'") + fault.faultString
        + QStringLiteral("' -> ") + fault.faultDetail;
}

amf::Ptr<Client_Fiche_Evenement> FicheView::newFormEvent(bool withSource, bool requestModel) const
{
    auto event = RemoteObjectFactory::client_fiche_evenement();
    event->sProg = m_sProg;
    event->sMod = requestModel || !m_content ? m_sMod : m_content->modele;
    event->letat = m_sEtat;
    event->recid = m_sRecId;
    if (withSource) {
        event->suiviSourceProgramme = m_parentSProg;
        event->suiviSourceModele = m_parentSMod;
    }
    return event;
}

void FicheView::send(const amf::Ptr<Client_Fiche_Evenement> &event)
{
    AMFProxy *proxy = AMFProxy::instance();
    proxy->faultfuncCallback = AMFProxy::FaultHandler(this, [this](const remoting::Fault &fault) { onErrorFiche(fault); });
    proxy->fiche_getEvent(event, AMFProxy::EventCallback(this, [this](const amf::Ptr<Serveur_Reponse> &reponse,
                                                                      const QString &champ) { onReponse(reponse, champ); }));
}

void FicheView::serverEvent(const amf::Ptr<Client_Composant_Evenement> &fieldEvent, IZunoComponent *)
{
    if (!fieldEvent)
        return;
    wait(true);
    auto event = newFormEvent(true);
    event->composants->dense << amf::Value(fieldEvent);
    send(event);
}

void FicheView::onActionClick(const TraitementEntry &entry, IZunoComponent *field)
{
    if (entry.type != QLatin1String("SH") || !field)
        return;
    auto fieldEvent = field->getServerEvent();
    if (!fieldEvent)
        return;
    fieldEvent->evenement = entry.value.toString();
    fieldEvent->type = QStringLiteral("SH");
    auto event = newFormEvent(true);
    event->composants->dense << amf::Value(fieldEvent);
    send(event);
}

bool FicheView::isOwnMessage(const amf::Value &item) const
{
    const auto command = item.as<Serveur_Command_Content>();
    return command && command->type == QLatin1String("message") && !command->sprog.isNull()
        && (command->sprog == m_sProg || command->sprog.isEmpty());
}

void FicheView::onReponse(const amf::Ptr<Serveur_Reponse> &reponse, const QString &champ)
{
    wait(false);
    if (!reponse)
        return;
    const amf::ArrayPtr others = m_closed ? reponse->commandes : othersThanOwnMessages(reponse->commandes);
    if (TrelmoMobiliteContext::instance()->hasDisconnected(others, this))
        return;
    if (m_closed)
        return;
    const auto content = reponse->FicheContent();
    if (content) {
        chargeProprietes(content);
        repositionLabels();
        managePagination(true);
        chargeDonnees(content);
        chargePage();
    }
    if (reponse->commandes)
        interpreteCommandes(reponse->commandes);
    if (content && content->nextComp == QLatin1String("F4") && content->bloque) {
        auto *textBox = dynamic_cast<IZunoTextBox *>(m_components.value(champ));
        if (textBox && !textBox->selection().isEmpty()) {
            openSimpleSelectionList(textBox);
            textBox->setText(QStringLiteral(""));
        }
    }
}

amf::ArrayPtr FicheView::othersThanOwnMessages(const amf::ArrayPtr &commandes) const
{
    // The form shows its own program's messages itself, in a box whose
    // answer goes to the server; the session shows the others.
    if (!commandes)
        return commandes;
    amf::ArrayPtr others = amf::makeList();
    for (const amf::Value &item : commandes->dense) {
        if (!isOwnMessage(item))
            others->dense << item;
    }
    return others;
}

void FicheView::interpreteCommandes(const amf::ArrayPtr &commandes)
{
    if (!commandes)
        return;
    for (const amf::Value &item : commandes->dense) {
        const auto command = item.as<Serveur_Command_Content>();
        if (!command)
            continue;
        if (command->type == QLatin1String("message")) {
            if (!isOwnMessage(item))
                continue;
            const QString code = m_validating ? QStringLiteral("AOK") : QStringLiteral("A");
            QPointer<FicheView> self(this);
            QTimer::singleShot(0, this, [self, command, code] {
                if (!self)
                    return;
                auto *manager = new MessageManager(self);
                manager->show(command, [self, code](const QVariant &answer, const QVariant &wanted) {
                    if (self)
                        self->commandReponse(answer, wanted, code);
                });
            });
            m_closeCanceled = true;
        } else if (command->type == QLatin1String("fenetre")) {
            openChildFiche(command->fenProg, command->fenMod, command->fenEtat, command->fenRecId,
                           QStringLiteral(""), true);
            if (command->sprog == m_sProg)
                m_closeCanceled = true;
        } else if (command->type == QLatin1String("title")) {
            setTitle(command->mesTitre);
        }
    }
}

void FicheView::commandReponse(const QVariant &answer, const QVariant &wanted, const QString &code)
{
    // A message of kind "L" answers with a text and is never sent back.
    if (answer.typeId() != QMetaType::Int || !wanted.toBool())
        return;
    auto fieldEvent = RemoteObjectFactory::client_composant_evenement();
    fieldEvent->selectionRecId = QString::number(answer.toInt());
    fieldEvent->evenement = code;
    auto event = newFormEvent(false, true);
    event->composants->dense << amf::Value(fieldEvent);
    send(event);
}

void FicheView::onErrorFiche(const remoting::Fault &fault)
{
    // Whatever call failed, the form takes OK and child openings again.
    m_validating = false;
    m_childFicheOpenable = true;
    wait(false);
    MessageBox::show(this, MessageBox::MB_OK, Ressources::IC_CANCEL, QStringLiteral("Erreur"), faultText(fault));
}

void FicheView::sendCancelEvent()
{
    auto fieldEvent = RemoteObjectFactory::client_composant_evenement();
    fieldEvent->champ = m_idCancel;
    fieldEvent->evenement = QStringLiteral("C");
    auto event = newFormEvent(false);
    event->composants->dense << amf::Value(fieldEvent);

    // The form leaves at once: its answer and its fault are shown over the
    // screens that remain.
    QPointer<QWidget> stage(navigator() ? static_cast<QWidget *>(navigator()) : window());
    AMFProxy *proxy = AMFProxy::instance();
    proxy->faultfuncCallback = AMFProxy::FaultHandler([stage](const remoting::Fault &fault) {
        if (stage)
            MessageBox::show(stage, MessageBox::MB_OK, Ressources::IC_CANCEL, QStringLiteral("Erreur"),
                             FicheView::faultText(fault));
    });
    proxy->fiche_getEvent(event, AMFProxy::EventCallback([stage](const amf::Ptr<Serveur_Reponse> &reponse,
                                                                 const QString &) {
                              if (stage && reponse)
                                  TrelmoMobiliteContext::instance()->hasDisconnected(reponse->commandes, stage);
                          }));
}

void FicheView::cancel()
{
    if (m_content && m_content->contexteHerite) {
        // An inherited context is saved, not dropped: validated at once with
        // the CANCEL button's click, without pictures.
        validate(true);
        return;
    }
    if (m_hasPages) {
        QPointer<FicheView> self(this);
        auto *manager = new MessageManager(this);
        manager->showMessage(MessageBox::MB_YESNO, Ressources::IC_HELP, QStringLiteral("Annuler"),
                             QStringLiteral("Confirmez-vous l'annulation?"),
                             [self](const QVariant &answer, const QVariant &) {
                                 if (self && answer.toInt() == MessageManager::RESPONSE_YES) {
                                     self->sendCancelEvent();
                                     self->leave();
                                 }
                             });
        return;
    }
    sendCancelEvent();
    leave();
}

