#pragma once

#include "frontal/MenuEntry.h"
#include "platform/remoting/RemoteService.h"
#include "platform/ui/View.h"
#include "views/components/TraitementEntry.h"
#include "views/models/SuiviRow.h"
#include "views/renderers/SuiviTables.h"

#include <QDate>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

class Client_Suivi_Config;
class Client_Suivi_Traitement;
class QAction;
class QLabel;
class QPushButton;
class QToolButton;
class Serveur_Reponse;
class Serveur_Suivi_Content;
class Serveur_TRIMM_Item;
class SuiviList;
class SuiviModel;
class TrelmoTextInput;

// The screen of one server-defined list: a tracking list (request type
// "suivi") or a plain or lookup list ("liste"). Pushed with a MenuEntry (menu
// list), a Client_Suivi_Config (home tile; a child list when its sSuiviFrom
// is "F2", with the parent list as navigation context) or a
// SuiviLookupRequest (a record form's lookup field, the form as navigation
// context). It asks the server for the list, shows the answer's rows, and
// runs the processes, prints and lookups of a row's "Fonctions" popup.
class SuiviView : public ui::View
{
    Q_OBJECT
public:
    static inline const QString NOTIFICATION_SPROG = QStringLiteral("not_sv.w");
    static constexpr int MAX_ROWS = 50;

    explicit SuiviView(QWidget *parent = nullptr);
    ~SuiviView() override;

    // The request in force (every reload sends it) and the answer shown.
    std::shared_ptr<Client_Suivi_Config> suiviConfig;
    std::shared_ptr<Serveur_Suivi_Content> suiviContent;
    // The program as sent back with processes and forms (with ".w"); null
    // until the first answer.
    QString sProg;
    QString sMod;
    bool isF4 = false;
    bool isFromF2 = false;
    QString ficheOpenSProg = QStringLiteral("");
    QString ficheNewSProg = QStringLiteral("");
    bool isNewEnabled = false;
    bool isDeleteEnabled = false;
    QString titleRequest;
    int _selectedIndexEnreg = 0;
    SuiviRow currentData;
    QString currentRecid;

    // Column colours and blocks, with the answer the rows are drawn from.
    const SuiviTables &tables() const { return m_tables; }

    SuiviList *list() const { return m_list; }
    SuiviModel *model() const { return m_model; }
    TrelmoTextInput *searchTextInput() const { return m_search; }
    QLabel *labelRequest() const { return m_labelRequest; }
    QAction *menuNew() const { return m_menuNew; }

    // Sends the request in force; the answer of an earlier request that
    // arrives later is dropped.
    void loadList();
    void onGetSuiviResult(const std::shared_ptr<Serveur_Suivi_Content> &content);
    void onErrorFiche(const remoting::Fault &fault);
    void wait(bool on);
    bool isWaiting() const { return m_waiting; }

    // Row actions.
    void onItemClick(int row);
    void onTrtItemClick(const TraitementEntry &entry, int index);
    void doTraitement(const std::shared_ptr<Serveur_TRIMM_Item> &item, bool fromListMenu = false);
    void onTraitementResult(const std::shared_ptr<Serveur_Reponse> &answer,
                            const std::shared_ptr<Client_Suivi_Traitement> &request);
    void openFiche(const QString &recid);
    // The entries of a row's "Fonctions" popup, in their order.
    QList<TraitementEntry> rowEntries(const SuiviRow &row);

    // In lookup mode, the row tapped last; nothing otherwise.
    QVariant createReturnObject() override;

    static QString dateToString(const QDate &date);
    // The request type of a process item's type.
    static QString traitementType(const QString &itemType);
    // A process or print item of that condition is offered on a row with
    // these allowed codes.
    static bool conditionAllows(const QString &condition, const QStringList &codes);
    // ".w" appended unless the program holds it (either case of w).
    static QString withW(const QString &program);
    // The mail of a notification's document link.
    static QString notificationMailLink(const SuiviRow &row, const QString &address);
    // Opens a web address (http or https); anything else shows an error box
    // over parent and opens nothing.
    static bool openWebAddress(const QString &address, QWidget *parent);

signals:
    // An answer was shown (from the server or again on a return).
    void contentShown();

protected:
    // Where a record form opens; until the forms exist, the placeholder
    // screen of ScreenTargets.
    virtual void pushFicheView(const QVariant &ficheOpenRequest);

private:
    enum class Opening { Menu, Tile, Child, Lookup };

    void onActivated();
    void returnPath();
    std::shared_ptr<Client_Suivi_Config> requestFromData(Opening *opening);
    void showEmptyAnswer();
    void doTraitementSpecifNotifications(const std::shared_ptr<Serveur_TRIMM_Item> &item);
    void confirmDelete();
    void installFaultHandler();
    void sortByLibelle(const std::shared_ptr<amf::Array> &items);

    SuiviTables m_tables;
    SuiviModel *m_model;
    SuiviList *m_list;
    QLabel *m_labelRequest;
    TrelmoTextInput *m_search;
    QPushButton *m_back;
    QToolButton *m_searchButton;
    QToolButton *m_menuButton;
    QToolButton *m_magnifierButton;
    QAction *m_menuNew;
    QAction *m_menuTrt;
    QAction *m_menuMdl;
    QAction *m_menuRequ;
    QAction *m_menuFilt;

    Opening m_opening = Opening::Menu;
    MenuEntry m_menuEntry;
    bool m_waiting = false;
    QString m_notedTitle;
    quint64 m_requestSerial = 0;
};
