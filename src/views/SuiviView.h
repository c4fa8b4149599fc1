#pragma once

#include "platform/amf/Ptr.h"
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
#include <QUrl>

#include <memory>
#include <optional>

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
class SuiviFilterModel;
class SuiviModel;
class TrelmoTextInput;
namespace ui {
class KeyDownEvent;
}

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
    amf::Ptr<Client_Suivi_Config> suiviConfig;
    amf::Ptr<Serveur_Suivi_Content> suiviContent;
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
    // Every row the screen holds, in the order of the list (stored sort or
    // notification order), and the ones the local filter shows.
    SuiviModel *model() const { return m_model; }
    SuiviFilterModel *shownModel() const { return m_filterModel; }
    TrelmoTextInput *searchTextInput() const { return m_search; }
    QLabel *labelRequest() const { return m_labelRequest; }
    QToolButton *searchButton() const { return m_searchButton; }
    QToolButton *menuButton() const { return m_menuButton; }
    QToolButton *magnifierButton() const { return m_magnifierButton; }
    QPushButton *backButton() const { return m_back; }
    QAction *menuNew() const { return m_menuNew; }
    QAction *menuTrt() const { return m_menuTrt; }
    QAction *menuMdl() const { return m_menuMdl; }
    QAction *menuRequ() const { return m_menuRequ; }
    QAction *menuFilt() const { return m_menuFilt; }

    // Search bar, local filter and server restriction.
    QString _dataFiltreValue;
    QStringList _dataFiltreArray;
    void openSearchState();
    void hideSearchBar();
    bool isSearchBarOpen() const { return m_searchOpen; }
    // Whether typing filters the rows on the device (not for a plain list
    // restricted on the server, nor one without a model).
    bool filtersLocally() const;
    void searchTextInput_changeHandler(const QString &text);
    void searchButton_clickHandler();
    void doRestrict(const QString &text);
    void openSearchFiche();
    void updateSearchId(const QString &id);
    // The rows shown, in the order shown.
    QList<SuiviRow> shownRows() const;
    SuiviRow shownRowAt(int row) const;

    // Reload by a pull or a pinch.
    void refreshQuery();
    // A pull of the row list past a quarter of its height (ListPull), while
    // the screen does not wait: reloads.
    void onPull();
    void onZoom();
    bool listensForPinch() const { return m_listenPinch; }
    void _onKeyDown(ui::KeyDownEvent *event);
    void onBack();

    // List menu.
    void onMenuItemClick(const QString &which);
    void newFiche();
    void suiviFilters();

    // Returns.
    amf::Ptr<Serveur_Suivi_Content> newContent;
    amf::Ptr<Serveur_Suivi_Content> updateContent;
    bool _alreadyAdded = false;
    void onAddHandler();
    void updateData(const amf::Ptr<Serveur_Suivi_Content> &content, bool isRecherche = false);
    // Merges returned rows into every row held, the shown ones first.
    void mergeRows(const amf::ArrayPtr &returned);

    // Ordering: the stored sort of the answer's program and model, else the
    // notifications' newest first, else the server's order. Indexes into
    // the answer's donnees.
    QList<int> orderedRows(const Serveur_Suivi_Content &content) const;
    // The notifications' date and time (cell 0) as a sortable key.
    static QString notificationKey(const QString &cell0);

    // Sends the request in force; the answer of an earlier request that
    // arrives later is dropped.
    void loadList();
    void onGetSuiviResult(const amf::Ptr<Serveur_Suivi_Content> &content);
    void onErrorFiche(const remoting::Fault &fault);
    void wait(bool on);
    bool isWaiting() const { return m_waiting; }

    // Row actions.
    void onItemClick(int row);
    void onTrtItemClick(const TraitementEntry &entry, int index);
    void doTraitement(const amf::Ptr<Serveur_TRIMM_Item> &item, bool fromListMenu = false);
    void onTraitementResult(const amf::Ptr<Serveur_Reponse> &answer,
                            const amf::Ptr<Client_Suivi_Traitement> &request);
    void openFiche(const QString &recid);
    // Opens the record form in state etat ("C" new, "M" existing recid).
    void openFicheForm(QString program, QString model, const QString &etat,
                       const QString &recid);
    // The entries of a row's "Fonctions" popup, in their order.
    QList<TraitementEntry> rowEntries(const SuiviRow &row);

    // Parcel scanning: the list attached to the scanning module asks the pool
    // for its rows' missions after each answer; its rows that allow the
    // configured code offer the scan entry ("flash"), which opens the scan
    // screen on the row's mission once the pool has asked for it.
    bool isAttachedScanningList() const;
    void askRowMissions();
    std::optional<TraitementEntry> scanEntry(const SuiviRow &row) const;
    void scanRow(const QString &recid);
    void onReceivedMissions(int recid);

    // In lookup mode, the row tapped last; nothing otherwise.
    QVariant createReturnObject() override;

    static QString dateToString(const QDate &date);
    // The request type of a process item's type.
    static QString traitementType(const QString &itemType);
    // A process or print item of that condition is offered on a row with
    // these allowed codes.
    static bool conditionAllows(const QString &condition, const QStringList &codes);
    // A server item without a label (or only blanks) makes no entry.
    static bool hasLabel(const QString &libelle);
    // ".w" appended unless the program holds it (either case of w).
    static QString withW(const QString &program);
    // The mail of a notification's document link.
    static QString notificationMailLink(const SuiviRow &row, const QString &address);
    // A server-given address as it is opened, encoded where it must be;
    // an empty address when refused (not http or https, or no host), with
    // the reason.
    static QUrl webAddress(const QString &address, QString *refusal);
    // Opens a server-given web address; a refused one shows its reason over
    // parent and opens nothing.
    static bool openWebAddress(const QString &address, QWidget *parent);

signals:
    // An answer was shown (from the server or again on a return).
    void contentShown();

protected:
    // Where a record form opens: the record form screen, through
    // ScreenTargets; tests open a stand-in of their own.
    virtual void pushFicheView(const QVariant &ficheOpenRequest);

private:
    enum class Opening { Menu, Tile, Child, Lookup };

    void onActivated();
    void returnPath();
    amf::Ptr<Client_Suivi_Config> requestFromData(Opening *opening);
    void showEmptyAnswer();
    // The row list's highlight: on the processed row, found by its record id
    // or key (rows may have moved), else on _selectedIndexEnreg; none at -1.
    void selectProcessedRow();
    void doTraitementSpecifNotifications(const amf::Ptr<Serveur_TRIMM_Item> &item);
    void confirmDelete();
    void installFaultHandler();
    void sortByLibelle(const amf::Ptr<amf::Array> &items);
    // Wires the search bar, the reload, the keys, the list menu and the returns.
    void setUpTools();
    // Shows the held answer's rows, ordered, through the local filter.
    void showRows();
    // The filter follows what the search input shows.
    void applyFilterText(const QString &text);
    void onRestrictResult(const amf::Ptr<Serveur_Suivi_Content> &content);
    void onListMenuChoice(const TraitementEntry &entry);
    void takeReturns();
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool event(QEvent *event) override;

    SuiviTables m_tables;
    SuiviModel *m_model;
    SuiviFilterModel *m_filterModel;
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
    // The record id and field key of the row processed last.
    QString m_processedRecid;
    QString m_processedKey;
    // The answer's donnees index of each row of the list model.
    QList<int> m_donneesIndex;
    bool m_searchOpen = false;
    bool m_listenPinch = false;
    bool m_keysListened = false;
};
