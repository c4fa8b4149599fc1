// The list screen's search bar, local filter and server restriction, its
// reload by pull and pinch, its keys, its list menu, the ordering of its rows
// and what it takes back from the screens it opens.

#include "SuiviView.h"

#include "TrelmoMobiliteContext.h"
#include "frontal/RemoteObjectFactory.h"
#include "frontal/TrelmoTextInput.h"
#include "frontal/model/AMFProxy.h"
#include "frontal/remotevalues/Client_Fiche_Config.h"
#include "frontal/remotevalues/Client_Suivi_Config.h"
#include "frontal/remotevalues/Serveur_Suivi_Content.h"
#include "frontal/remotevalues/Serveur_Suivi_Modele.h"
#include "frontal/remotevalues/Serveur_TRIMM.h"
#include "frontal/remotevalues/Serveur_TRIMM_Item.h"
#include "platform/amf/Object.h"
#include "platform/ui/KeyDownEvent.h"
#include "platform/ui/MobileWindow.h"
#include "platform/ui/Navigator.h"
#include "services/utilities/Ressources.h"
#include "services/utilities/ZunoPopupManager.h"
#include "views/FicheReturnObject.h"
#include "views/SortChoice.h"
#include "views/SortView.h"
#include "views/SuiviRowMerge.h"
#include "views/components/TraitementList.h"
#include "views/lists/ListPull.h"
#include "views/lists/SuiviList.h"
#include "views/models/SuiviFilterModel.h"
#include "views/models/SuiviModel.h"

#include <QAction>
#include <QApplication>
#include <QGestureEvent>
#include <QLabel>
#include <QPinchGesture>
#include <QPushButton>
#include <QScroller>
#include <QTimer>
#include <QToolButton>
#include <QVariantMap>

#include <algorithm>
#include <numeric>

namespace {

// A saved request or a display model: typed items, or the plain objects the
// server may send for the saved requests.
void keyAndLabel(const amf::Value &v, QString *cle, QString *libelle)
{
    // A value that is neither a typed item nor an object leaves both outputs untouched, so callers
    // pass strings created for each value; reused ones would carry over the key and label of the
    // entry before.
    if (const auto item = v.as<Serveur_TRIMM_Item>()) {
        *cle = item->cle;
        *libelle = item->libelle();
        return;
    }
    if (const amf::ObjectPtr o = v.toObject()) {
        *cle = SuiviRowMerge::cellText(o->extraMember(QStringLiteral("cle")));
        *libelle = SuiviRowMerge::cellText(o->extraMember(QStringLiteral("libelle")));
    }
}

// A gesture event can carry several gestures at once, and gesture() returns null when no pinch is
// among them. The type is tested first because the cast is valid only for a QGestureEvent.
bool isPinch(QEvent *event)
{
    if (event->type() != QEvent::Gesture)
        return false;
    return static_cast<QGestureEvent *>(event)->gesture(Qt::PinchGesture) != nullptr;
}

} // namespace

// Meant to run once, after the widgets and menu actions exist: the connections are not unique, so
// a second run would make every click act twice.
void SuiviView::setUpTools()
{
    // textEdited fires only for typing by the user, so text set from code does not run the filter.
    connect(m_search, &QLineEdit::textEdited, this, &SuiviView::searchTextInput_changeHandler);
    connect(m_searchButton, &QToolButton::clicked, this, &SuiviView::searchButton_clickHandler);
    connect(m_magnifierButton, &QToolButton::clicked, this, &SuiviView::openSearchState);

    connect(m_menuNew, &QAction::triggered, this, &SuiviView::newFiche);
    connect(m_menuTrt, &QAction::triggered, this, [this] { onMenuItemClick(QStringLiteral("trt")); });
    connect(m_menuMdl, &QAction::triggered, this, [this] { onMenuItemClick(QStringLiteral("mdl")); });
    connect(m_menuRequ, &QAction::triggered, this, [this] { onMenuItemClick(QStringLiteral("requ")); });
    connect(m_menuFilt, &QAction::triggered, this, &SuiviView::suiviFilters);

    // The list can be pulled past its top even when its rows fit on screen.
    QScroller *scroller = QScroller::scroller(m_list->viewport());
    // scrollerProperties() returns a copy, so the changed metric has no effect until it is handed
    // back with setScrollerProperties.
    QScrollerProperties props = scroller->scrollerProperties();
    props.setScrollMetric(QScrollerProperties::VerticalOvershootPolicy,
                          QVariant::fromValue(QScrollerProperties::OvershootAlwaysOn));
    scroller->setScrollerProperties(props);
    connect(new ListPull(m_list), &ListPull::pulled, this, &SuiviView::onPull);
    // Two objects are watched because the events arrive at different places: focus comes to the
    // list itself, gestures over the rows come to its viewport. A pinch outside the list reaches
    // event() through the view's own grab.
    m_list->installEventFilter(this);
    m_list->viewport()->installEventFilter(this);
    grabGesture(Qt::PinchGesture);
    m_list->viewport()->grabGesture(Qt::PinchGesture);

    // A popup of the list never stays over the screen that comes next.
    connect(this, &ui::View::deactivated, this, [] {
        // Only a popup of this type is closed. With another kind, or with none, the cast gives
        // null and nothing is removed.
        if (qobject_cast<TraitementList *>(ZunoPopupManager::currentPopup()))
            ZunoPopupManager::removePopup();
    });
}

bool SuiviView::eventFilter(QObject *watched, QEvent *event)
{
    // Nothing is swallowed here: after its own reaction each event still goes to the base class.
    // Focus returning to the list is what closes an open search bar.
    if (watched == m_list) {
        if (event->type() == QEvent::FocusIn && m_searchOpen)
            hideSearchBar();
    } else if (watched == m_list->viewport()) {
        if (isPinch(event)) {
            onZoom();
        }
    }
    return ui::View::eventFilter(watched, event);
}

bool SuiviView::event(QEvent *event)
{
    // The pinch is accepted so that it is not offered further to the parent widgets.
    if (isPinch(event)) {
        onZoom();
        event->accept();
        return true;
    }
    return ui::View::event(event);
}

// ---------------------------------------------------------------- search bar

void SuiviView::openSearchState()
{
    const auto model = suiviContent ? suiviContent->Modele() : nullptr;
    const bool restricted = model && model->modeListe == QLatin1String("P");
    m_labelRequest->hide();
    m_search->setPlaceholderText(filtersLocally() ? tr("Filtrer") : tr("Rechercher"));
    m_search->show();
    setTitleContent({m_search});
    // The button is for searches that go to the server. A list of another type whose model is not
    // "P", outside F4, only has the local filter, which follows the typing and needs no button.
    m_searchButton->setVisible((suiviConfig && suiviConfig->sType == QLatin1String("suivi")) || restricted || isF4);
    m_menuButton->hide();
    m_magnifierButton->hide();
    m_searchOpen = true;
    m_search->setFocus(Qt::OtherFocusReason);
}

// The change waits for the next turn of the event loop, because callers are still inside a focus
// change or a click on the very button being hidden. isF4 is tested again then, as it may have
// changed in between. The text and the filter are not cleared, so filtered rows stay filtered once
// the bar is gone.
void SuiviView::hideSearchBar()
{
    if (isF4)
        return;
    QPointer<SuiviView> self(this);
    QTimer::singleShot(0, this, [self] {
        if (!self || self->isF4)
            return;
        self->setTitleContent({});
        self->m_search->hide();
        self->m_searchButton->hide();
        self->m_menuButton->show();
        self->m_magnifierButton->show();
        self->m_labelRequest->setVisible(!self->titleRequest.isEmpty());
        self->m_searchOpen = false;
    });
}

// The type "suivi" filters locally whatever its model. Any other list needs a model whose
// modeListe is not "P"; while there is no model the answer is false, and typing hides nothing.
bool SuiviView::filtersLocally() const
{
    if (suiviConfig && suiviConfig->sType == QLatin1String("suivi"))
        return true;
    const auto model = suiviContent ? suiviContent->Modele() : nullptr;
    return model && model->modeListe != QLatin1String("P");
}

void SuiviView::applyFilterText(const QString &text)
{
    // Rows are hidden only by what the search input shows.
    const QString lower = filtersLocally() ? text.toLower() : QString();
    // The words are split again only when the text differs. "Paris Nord" is kept as "paris nord"
    // and as the two words "paris" and "nord"; two spaces in a row give an empty word between
    // them. A list that does not filter locally always gets an empty text, which also lifts a
    // filter set earlier.
    if (lower != _dataFiltreValue) {
        _dataFiltreValue = lower;
        _dataFiltreArray = lower.isEmpty() ? QStringList() : lower.split(QLatin1Char(' '));
    }
    m_filterModel->setFilterText(_dataFiltreValue);
}

void SuiviView::searchTextInput_changeHandler(const QString &text)
{
    applyFilterText(text);
}

// Gives the rows as the user sees them. A position on screen is not a position in m_model:
// sourceRow translates it first, and m_donneesIndex then leads from the model row to the entry in
// the content's donnees.
QList<SuiviRow> SuiviView::shownRows() const
{
    QList<SuiviRow> rows;
    const int n = m_filterModel->rowCount();
    rows.reserve(n);
    for (int i = 0; i < n; ++i)
        rows.append(m_model->rowAt(m_filterModel->sourceRow(i)));
    return rows;
}

SuiviRow SuiviView::shownRowAt(int row) const
{
    return m_model->rowAt(m_filterModel->sourceRow(row));
}

void SuiviView::searchButton_clickHandler()
{
    // The remembered selection is dropped before any case is chosen, as the rows it pointed into
    // may be replaced.
    _selectedIndexEnreg = -1;
    if (!suiviConfig)
        return;
    const auto model = suiviContent ? suiviContent->Modele() : nullptr;
    // The cases are tried in this order. A "liste" with model "P" asks for restricted rows only, a
    // "suivi" opens its search form, and what remains in F4 reloads the whole list with the typed
    // text as restriction. In F4 the bar stays open, since there it is the way to search again.
    if (suiviConfig->sType == QLatin1String("liste") && model && model->modeListe == QLatin1String("P")) {
        doRestrict(m_search->text());
        if (!isF4)
            hideSearchBar();
    } else if (suiviConfig->sType == QLatin1String("suivi")) {
        openSearchFiche();
    } else if (isF4) {
        suiviConfig->restrict = m_search->text();
        loadList();
    }
}

void SuiviView::doRestrict(const QString &text)
{
    if (!suiviConfig)
        return;
    suiviConfig->restrict = text;
    // Each request takes a new number and its answer counts only while that number is the latest.
    // If requests 7 and 8 are both under way, the answer to 7 is dropped even when it arrives
    // last, so older rows cannot replace newer ones.
    const quint64 serial = ++m_requestSerial;
    installFaultHandler();
    AMFProxy::instance()->suivi_GetSuivi(
        suiviConfig, AMFProxy::SuiviCallback(this, [this, serial](const amf::Ptr<Serveur_Suivi_Content> &c) {
            if (serial == m_requestSerial)
                onRestrictResult(c);
        }));
}

void SuiviView::onRestrictResult(const amf::Ptr<Serveur_Suivi_Content> &content)
{
    // Only the rows of the answer are taken.
    if (!suiviContent)
        return;
    // A null answer empties the list. Model, saved requests and the rest of the content stay as
    // they were, so the menus keep working on them.
    suiviContent->donnees = content ? content->donnees : nullptr;
    showRows();
}

void SuiviView::openSearchFiche()
{
    if (!suiviContent || suiviContent->programmeRecherche.isEmpty())
        return;
    TrelmoMobiliteContext *ctx = TrelmoMobiliteContext::instance();
    // Without a search record yet, "1" is used; updateSearchId falls back to the same id, so both
    // directions agree.
    const QString recid = suiviContent->rechercheId.isEmpty() ? QStringLiteral("1") : suiviContent->rechercheId;
    QString model = ctx->getModelForDocument(suiviContent->programmeRecherche);
    if (model.isNull())
        model = QStringLiteral("");
    auto config = RemoteObjectFactory::client_fiche_config();
    config->programme = suiviContent->programmeRecherche;
    config->modele = model;
    config->etat = QStringLiteral("M");
    config->recid = recid;
    QVariantMap open;
    open.insert(QStringLiteral("ficheConfig"), QVariant::fromValue(config));
    open.insert(QStringLiteral("isRecherche"), true);
    open.insert(QStringLiteral("parentSProg"), suiviConfig ? suiviConfig->sProg : QString());
    open.insert(QStringLiteral("parentSMod"), suiviConfig ? suiviConfig->sMod : QString());
    QPointer<SuiviView> self(this);
    // The callback travels with the form's data and may be called when this list no longer exists;
    // the guarded pointer then turns the call into nothing.
    open.insert(QStringLiteral("searchCallBack"), QVariant::fromValue(SuiviSearchCallback([self](const QString &id) {
                    if (self)
                        self->updateSearchId(id);
                })));
    // The list has to survive under the form to take its result. Lowering _alreadyAdded lets
    // onAddHandler read the returned object once when the list is shown again; left raised, that
    // result would be ignored.
    setDestructionPolicy(ui::DestructionPolicy::Never);
    _alreadyAdded = false;
    pushFicheView(open);
}

void SuiviView::updateSearchId(const QString &id)
{
    // An empty id and the literal text "null" both mean that no search record was given. The value
    // then goes to the config, to the content that openSearchFiche reads, and to the context, so
    // that the three stay in step.
    const QString value = id.isEmpty() || id == QLatin1String("null") ? QStringLiteral("1") : id;
    if (!suiviConfig)
        return;
    suiviConfig->sParametres = value;
    if (suiviContent)
        suiviContent->rechercheId = value;
    TrelmoMobiliteContext::instance()->updateConfig(suiviConfig);
}

// ---------------------------------------------------------------- reload and keys

void SuiviView::refreshQuery()
{
    // The flag is lowered before loading because one pinch delivers a series of events, and the
    // same pinch may be seen by both the view and the viewport; the first one reloads and the
    // following ones find the flag down.
    _selectedIndexEnreg = -1;
    m_listenPinch = false;
    TrelmoMobiliteContext::instance()->geolocaliser();
    wait(true);
    loadList();
}

void SuiviView::onPull()
{
    // Not while waiting: the list is disabled then.
    if (m_list->isEnabled())
        refreshQuery();
}

void SuiviView::onZoom()
{
    if (m_listenPinch)
        refreshQuery();
}

void SuiviView::_onKeyDown(ui::KeyDownEvent *event)
{
    // The connection to the window is kept once made, so keys also arrive while another screen is
    // in front; the activity test leaves them to that screen.
    if (!event || !isActive())
        return;
    if (event->key() == Qt::Key_Search)
        openSearchState();
    else if (event->key() == Qt::Key_Back)
        TrelmoMobiliteContext::keyDownEvent(event);
}

void SuiviView::onBack()
{
    // A back key event is built by hand so that the context is told just as for the real key, and
    // it is told before the view is popped.
    ui::KeyDownEvent back(Qt::Key_Back, window());
    TrelmoMobiliteContext::keyDownEvent(&back);
    if (ui::Navigator *nav = navigator())
        nav->popView();
}

// ---------------------------------------------------------------- list menu

void SuiviView::onMenuItemClick(const QString &which)
{
    // Builds the entries for one of three menus, "trt", "requ" or "mdl"; any other word returns
    // before a popup is created. A missing content gives an empty menu under its title.
    QList<TraitementEntry> entries;
    QString title;
    const auto trimm = suiviContent ? suiviContent->Trimm() : nullptr;
    auto add = [&entries](const QString &label, const ui::Picture &icon, const QString &type, const QString &cle,
                          bool bold) {
        TraitementEntry e;
        e.label = label;
        e.icon = icon;
        e.type = type;
        e.cle = cle;
        e.bold = bold;
        entries.append(e);
    };
    if (which == QLatin1String("trt")) {
        title = QStringLiteral("Traitements");
        if (trimm && trimm->traitements) {
            for (const amf::Value &v : trimm->traitements->dense) {
                const auto item = RemoteObjectFactory::serveur_trimm_item(v);
                // An action is offered only when its condition is exactly "0" and it has a label;
                // values that do not convert to an item are skipped.
                if (!item || item->condition != QLatin1String("0") || !hasLabel(item->libelle()))
                    continue;
                add(item->libelle(), Ressources::icon_trt, QStringLiteral("trt"), item->cle, false);
                // add() has just appended the entry, so last() is the one for this item. These
                // lines must stay directly after that call.
                entries.last().trt = QVariant::fromValue(item);
                entries.last().isMenu = true;
            }
        }
    } else if (which == QLatin1String("requ")) {
        title = QStringLiteral("Requ\u00eates");
        if (suiviContent && suiviContent->requetes) {
            const QString current = suiviConfig ? suiviConfig->sParametres : QString();
            for (const amf::Value &v : suiviContent->requetes->dense) {
                QString cle, libelle;
                keyAndLabel(v, &cle, &libelle);
                // Bold marks the request in force. The null test is needed because Qt treats a
                // null string and an empty one as equal: without it, an entry with no key would be
                // marked whenever the current parameter is empty. The models below follow the same
                // rule.
                if (hasLabel(libelle))
                    add(libelle, Ressources::icon_f2, QStringLiteral("req"), cle, !cle.isNull() && cle == current);
            }
        }
    } else if (which == QLatin1String("mdl")) {
        title = QStringLiteral("Mod\u00e8les");
        if (trimm && trimm->modeles) {
            for (const amf::Value &v : trimm->modeles->dense) {
                QString cle, libelle;
                keyAndLabel(v, &cle, &libelle);
                if (hasLabel(libelle))
                    add(libelle, Ressources::icon_modele, QStringLiteral("mdl"), cle, !cle.isNull() && cle == sMod);
            }
        }
    } else {
        return;
    }
    auto *popup = new TraitementList;
    // The name is made from the menu word, for example "trtPopup" for "trt".
    popup->setObjectName(which + QStringLiteral("Popup"));
    connect(popup, &TraitementList::itemClick, this, &SuiviView::onTrtItemClick);
    popup->show(this, entries, title);
}

void SuiviView::onListMenuChoice(const TraitementEntry &entry)
{
    if (!suiviConfig)
        return;
    // Any type other than "mdl" is taken as a saved request, and its key becomes the parameter of
    // the list.
    if (entry.type == QLatin1String("mdl")) {
        // Every row is drawn anew with the new model.
        m_list->invalidateRows();
        suiviConfig->sMod = entry.cle;
        if (suiviContent) {
            // The content still on screen gets the key too, so it agrees with the config until the
            // reload brings a new one.
            if (const auto model = suiviContent->Modele())
                model->modeleId = entry.cle;
        }
    } else {
        suiviConfig->sParametres = entry.cle;
    }
    wait(true);
    loadList();
}

void SuiviView::newFiche()
{
    // The program the list names for new records, else the one its rows open.
    const QString program = ficheNewSProg.isEmpty() ? ficheOpenSProg : ficheNewSProg;
    // No record id is passed, as the record does not exist yet.
    openFicheForm(program, TrelmoMobiliteContext::instance()->getModelForDocument(program),
                  QStringLiteral("C"), QString());
}

void SuiviView::suiviFilters()
{
    if (!suiviContent)
        return;
    // The list stays alive beneath the sort screen. A sort stored in the context for this content
    // is read back by orderedRows the next time rows are shown.
    setDestructionPolicy(ui::DestructionPolicy::Never);
    if (ui::Navigator *nav = navigator())
        nav->pushView<SortView>(SortView::request(suiviContent));
}

// ---------------------------------------------------------------- ordering

QString SuiviView::notificationKey(const QString &cell0)
{
    // "DD/MM/YYYY\nHH:MM:SS" -> "YYYYMMDDHHMMSS".
    const QString date = cell0.section(QLatin1Char('\n'), 0, 0).trimmed();
    // Parts are padded so that keys compare correctly as text: day "5" becomes "05" and time
    // "9:07" adds "0907". A cell without a time adds "00", because splitting an empty text still
    // gives one empty part. A date that does not have three parts gives a null key.
    const QString time = cell0.section(QLatin1Char('\n'), 1, 1).trimmed();
    const QStringList d = date.split(QLatin1Char('/'));
    if (d.size() != 3)
        return QString();
    QString key = d.at(2).rightJustified(4, QLatin1Char('0')) + d.at(1).rightJustified(2, QLatin1Char('0'))
        + d.at(0).rightJustified(2, QLatin1Char('0'));
    for (const QString &part : time.split(QLatin1Char(':')))
        key += part.rightJustified(2, QLatin1Char('0'));
    return key;
}

QList<int> SuiviView::orderedRows(const Serveur_Suivi_Content &content) const
{
    // The result holds positions in donnees, not rows. Entries that are not arrays are left out,
    // so valid leads from a row number back to its position. With four entries of which the second
    // is no array, valid is 0, 2, 3; a sorted order of 2, 0, 1 then gives 3, 0, 2.
    QList<int> valid;
    QList<SuiviRow> rows;
    if (content.donnees) {
        const QList<amf::Value> &dense = content.donnees->dense;
        for (int i = 0; i < dense.size(); ++i) {
            if (amf::ArrayPtr cells = dense.at(i).toArray()) {
                valid.append(i);
                rows.append(SuiviRow(std::move(cells)));
            }
        }
    }
    const auto &filtres = TrelmoMobiliteContext::instance()->suiviFiltres;
    const auto stored = filtres.constFind(SortChoice::key(content));
    // A stored sort comes before the notification order. This holds even when none of its columns
    // can be used: the server's order is then returned, for notifications too.
    if (stored != filtres.cend() && !stored->isNullish()) {
        const auto model = content.Modele();
        const QList<int> cells = SortChoice::sortCells(SortChoice::fromStored(*stored), model.get());
        // A stored sort without usable column keeps the server's order.
        if (cells.isEmpty())
            return valid;
        const QList<int> order = SortChoice::orderRows(int(rows.size()), cells,
                                                       [&rows](int r, int c) { return rows.at(r).cell(c); });
        QList<int> out;
        out.reserve(order.size());
        for (int r : order)
            out.append(valid.at(r));
        return out;
    }
    if (suiviConfig && suiviConfig->sProg == NOTIFICATION_SPROG) {
        QStringList keys;
        keys.reserve(rows.size());
        for (const SuiviRow &r : std::as_const(rows))
            keys.append(notificationKey(r.cell(0)));
        QList<int> order(rows.size());
        std::iota(order.begin(), order.end(), 0);
        // Descending keys put the newest notification first, and rows with a null key end up last.
        // The stable sort leaves rows with the same key in the server's order.
        std::stable_sort(order.begin(), order.end(), [&keys](int a, int b) { return keys.at(a) > keys.at(b); });
        QList<int> out;
        out.reserve(order.size());
        for (int r : order)
            out.append(valid.at(r));
        return out;
    }
    return valid;
}

void SuiviView::showRows()
{
    // Keeps the rule that mergeRows relies on: row i of m_model is entry m_donneesIndex[i] of
    // donnees. Whoever changes donnees has to come through here before positions are used again.
    // Without content the index is empty, so the loop never touches the null pointer.
    m_donneesIndex = suiviContent ? orderedRows(*suiviContent) : QList<int>();
    QList<SuiviRow> rows;
    rows.reserve(m_donneesIndex.size());
    for (int i : std::as_const(m_donneesIndex))
        rows.append(SuiviRow(suiviContent->donnees->dense.at(i).toArray()));
    m_model->setRows(std::move(rows));
}

// ---------------------------------------------------------------- returns

void SuiviView::onAddHandler()
{
    // The flag prevents a second connection, which would handle each key twice. It is raised only
    // once a MobileWindow is found, so a call made before the view is in such a window leaves the
    // attempt to a later one.
    if (!m_keysListened) {
        if (auto *window = qobject_cast<ui::MobileWindow *>(this->window())) {
            connect(window, &ui::MobileWindow::keyDown, this, &SuiviView::_onKeyDown);
            m_keysListened = true;
        }
    }
    if (_alreadyAdded)
        return;
    // Raised before the navigator is looked up, so the returned object is read at most once until
    // openSearchFiche or other code lowers the flag.
    _alreadyAdded = true;
    ui::Navigator *nav = navigator();
    if (!nav)
        return;
    bool isForm = false;
    const FicheReturnObject returned = FicheReturnObject::fromVariant(nav->poppedViewReturnedObject().object, &isForm);
    if (!isForm || !returned.suiviReturn)
        return;
    // The result is only set aside here; takeReturns applies it. A search result replaces the
    // rows, an edited record is merged into them.
    if (returned.isRecherche)
        newContent = returned.suiviReturn;
    else
        updateContent = returned.suiviReturn;
}

void SuiviView::takeReturns()
{
    // Without a content there is nothing to merge into, so both results are dropped rather than
    // kept for a later, unrelated content.
    if (!suiviContent) {
        newContent.reset();
        updateContent.reset();
        return;
    }
    if (newContent) {
        suiviContent->donnees = newContent->donnees;
        newContent.reset();
    } else if (updateContent) {
        mergeRows(updateContent->donnees);
        updateContent.reset();
    }
}

void SuiviView::mergeRows(const amf::ArrayPtr &returned)
{
    if (!suiviContent || !returned || returned->dense.isEmpty())
        return;
    // A list that had no rows gets an empty array, so that merge has something to work on.
    if (!suiviContent->donnees)
        suiviContent->donnees = amf::makeList();
    // The rows shown first, in the order shown, then the hidden ones.
    QList<int> walk;
    // With m_donneesIndex 3, 0, 2 and a filter that shows model rows 0 and 2, walk starts with 3
    // and 2 and the hidden 0 follows, giving 3, 2, 0.
    walk.reserve(m_donneesIndex.size());
    QList<bool> shown(m_model->rowCount(), false);
    for (int i = 0, n = m_filterModel->rowCount(); i < n; ++i) {
        const int source = m_filterModel->sourceRow(i);
        if (source >= 0 && source < m_donneesIndex.size()) {
            walk.append(m_donneesIndex.at(source));
            shown[source] = true;
        }
    }
    for (int source = 0; source < m_donneesIndex.size(); ++source) {
        if (!shown.value(source))
            walk.append(m_donneesIndex.at(source));
    }
    // The rows are ordered and drawn again only when merge returns true.
    if (SuiviRowMerge::merge(suiviContent->donnees->dense, returned->dense, walk))
        showRows();
}

void SuiviView::updateData(const amf::Ptr<Serveur_Suivi_Content> &content, bool isRecherche)
{
    if (!content || !suiviContent)
        return;
    if (isRecherche) {
        suiviContent->donnees = content->donnees;
        showRows();
    } else {
        mergeRows(content->donnees);
    }
    // An answer without saved requests keeps the present ones, so the menu does not lose them.
    if (content->requetes)
        suiviContent->requetes = content->requetes;
}
