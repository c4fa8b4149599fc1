#pragma once

#include "frontal/MenuEntry.h"
#include "frontal/model/AMFProxy.h"
#include "platform/amf/Value.h"
#include "platform/ui/View.h"

#include <QDate>
#include <QString>

#include <memory>

class Client_Suivi_Traitement;
class MenuList;
class MenuModel;
class QPushButton;
class Serveur_Reponse;

// The user's server menu as one indented list. A tapped entry opens, by its
// kind, a list, a record form, the about or configuration screen or the
// help document, or runs a server process whose answer this screen obeys.
class MenuView : public ui::View
{
    Q_OBJECT
public:
    explicit MenuView(QWidget *parent = nullptr);
    ~MenuView() override;

    MenuList *menList() const { return m_list; }
    MenuModel *entries() const { return m_model; }
    QPushButton *settingsButton() const { return m_settings; }
    QPushButton *backButton() const { return m_back; }

    void onItemClick(const MenuEntry &entry);

    // The process request of a kind holding "TRT|": the process code is the
    // upper-cased kind between its first "|" and the next one; the date is
    // D/M/YYYY without leading zeros.
    static amf::Ptr<Client_Suivi_Traitement> traitementFor(const QString &kind, const QDate &today);

    // The help document's address (setting HELP_DOCUMENT).
    static QString helpDocumentAddress();
    // Hands a web address to the device's browser; anything else is refused.
    static bool openHelpDocument(const QString &address);

private:
    void onActivated();
    void runProcess(const QString &kind);
    void endProcess(const AMFProxy::FaultHandler &previous);
    void onTraitementResult(const amf::Ptr<Serveur_Reponse> &answer,
                            const amf::Ptr<Client_Suivi_Traitement> &request);
    void interpreteCommandes(const amf::ArrayPtr &commandes,
                             const amf::Ptr<Client_Suivi_Traitement> &request);

    MenuModel *m_model;
    MenuList *m_list;
    QPushButton *m_back;
    QPushButton *m_settings;
    bool m_processPending = false;
};
