/*
 * Shows the server's choices as rows and turns taps into ticks or into a request for the
 * multiple-selection picker. The properties supply the rows and the mode, then the data record
 * ticks rows by key, so setProperties() has to come before setDonnee(). Ticks are kept in the
 * model; the value is rebuilt from them on demand and compared with m_bufferedValue to detect a
 * change. Mouse events are handled here rather than by the base view, and end in tapRow().
 */
#include "platform/amf/Ptr.h"
#include "ZunoList.h"

#include "ZunoListModel.h"

#include "frontal/RemoteObjectFactory.h"
#include "frontal/remotevalues/Serveur_Fiche_Donnee.h"
#include "frontal/remotevalues/Serveur_Propriete.h"
#include "frontal/remotevalues/Serveur_Selection_Multiple_Config.h"
#include "plenor/fiche/ChoiceList.h"
#include "plenor/fiche/IFicheView.h"
#include "platform/ui/TouchScroll.h"
#include "views/renderers/ListItemRenderer.h"

#include <QMouseEvent>
#include <QSet>

namespace {
// Further rows are reached by scrolling.
constexpr int MaxVisibleRows = 5;
}

ZunoList::ZunoList(IFicheView *form, QWidget *parent)
    : QListView(parent), ZunoFieldState(form), m_model(new ZunoListModel(this)),
      m_renderer(new ListItemRenderer(this))
{
    setObjectName(QStringLiteral("zunoList"));
    setModel(m_model);
    setItemDelegate(m_renderer);
    setFocusPolicy(Qt::NoFocus);
    // Ticks live in the model; the view's own selection is not used.
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // A finger drags the rows; a tap without a drag still reaches the rows.
    ui::TouchScroll::enable(this);
    fitHeight();
}

ZunoList::~ZunoList()
{
    ui::TouchScroll::release(this);
}

// Read from the first non-null properties only, so the mode never changes later. "M,O,x,tool"
// gives "tool"; with three positions or fewer, or an empty fourth, the list is in choice mode.
void ZunoList::readTool()
{
    if (m_toolRead || !m_properties)
        return;
    m_toolRead = true;
    const QStringList parts = m_properties->proprietesEtendues.split(QLatin1Char(','));
    m_tool = parts.size() > 3 ? parts.at(3) : QString();
}

void ZunoList::setProperties(const amf::Ptr<Serveur_Propriete> &properties)
{
    m_properties = properties;
    if (!properties)
        return;
    // Must come before the rows are built, because each row records whether the field has a tool.
    readTool();
    applyCommon(this, properties);
    refreshVisibleValue();
}

// Needs non-null properties. A text without choices leaves the present rows and their ticks alone.
void ZunoList::refreshVisibleValue()
{
    const ChoiceList choices = ChoiceList::parse(m_properties->valeur);
    if (!choices.hasChoices())
        return;
    // Keys ticked before keep their tick in the new rows until a value
    // record says otherwise.
    QSet<QString> ticked;
    for (const ZunoListModel::Row &row : m_model->rows()) {
        if (row.ticked)
            ticked.insert(row.key);
    }
    const QString tool = isToolMode() ? QStringLiteral("true") : QStringLiteral("false");
    QList<ZunoListModel::Row> rows;
    m_keyIndex.clear();
    for (const ChoiceList::Choice &c : choices.pairs()) {
        m_keyIndex.insert(c.key, int(rows.size()));
        rows.append({c.label, c.key, tool, ticked.contains(c.key)});
    }
    m_model->setRows(rows);
    fitHeight();
}

// Ticks exactly the rows whose key is named, case included; a null record unticks them all. The
// reference is read back from the rows instead of copied from the record, so it has their order:
// for rows A, B, C the value "C,A" is kept as "A,C" and the field does not count as modified. A
// named key without a row drops out.
void ZunoList::setDonnee(const amf::Ptr<Serveur_Fiche_Donnee> &donnee)
{
    m_donnee = donnee;
    const QStringList named = donnee ? donnee->valeur.split(QLatin1Char(',')) : QStringList();
    const QSet<QString> keys(named.cbegin(), named.cend());
    for (int i = 0; i < m_model->rowCount(); ++i)
        m_model->setTicked(i, keys.contains(m_model->rows().at(i).key));
    m_bufferedValue = getLstVals();
}

QString ZunoList::getLstVals() const
{
    QStringList keys;
    for (const ZunoListModel::Row &row : m_model->rows()) {
        if (isToolMode() || row.ticked)
            keys << row.key;
    }
    return keys.join(QLatin1Char(','));
}

// In tool mode a tap changes no tick, so the field never reports itself as modified.
bool ZunoList::isModified() const
{
    return !isToolMode() && getLstVals() != m_bufferedValue;
}

amf::Ptr<Client_Composant_Evenement> ZunoList::getServerEvent()
{
    return makeEvent(QStringLiteral("L"), getLstVals());
}

void ZunoList::release()
{
    ZunoFieldState::release();
    m_released = true;
}

// The tool test comes before the range check because the mouse handler passes -1 in tool mode. In
// choice mode a row outside the model is ignored. The toggle precedes the event, whose value is
// read from the ticks.
void ZunoList::tapRow(int row)
{
    if (!isEnabled() || m_released)
        return;
    if (isToolMode()) {
        openPicker();
        return;
    }
    if (row < 0 || row >= m_model->rowCount())
        return;
    m_model->toggle(row);
    if (isServerBound())
        report(getServerEvent());
}

void ZunoList::openPicker()
{
    auto config = RemoteObjectFactory::serveur_selection_multiple_config();
    if (!config || !m_form)
        return;
    config->fromChamp = m_id;
    config->parametres = m_tool;
    config->valeur = m_properties ? m_properties->valeur : QString();
    m_form->openMultipleSelectionList(config);
}

// Remembers that the press began here; a release without it is not a tap.
void ZunoList::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void ZunoList::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
}

void ZunoList::mouseDoubleClickEvent(QMouseEvent *event)
{
    // A quick second tap is a tap of its own.
    mousePressEvent(event);
}

void ZunoList::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (!m_pressed || event->button() != Qt::LeftButton)
        return;
    m_pressed = false;
    // Letting go outside the viewport cancels the tap.
    const QPoint at = event->position().toPoint();
    if (!viewport()->rect().contains(at))
        return;
    // In tool mode the whole list opens the picker; in choice mode only a
    // row toggles, the empty space below the rows does nothing.
    tapRow(isToolMode() ? -1 : indexAt(at).row());
}

// From one to five rows high: an empty list keeps the height of one row, and eight rows show five.
void ZunoList::fitHeight()
{
    const int rows = qBound(1, m_model->rowCount(), MaxVisibleRows);
    setFixedHeight(rows * ListItemRenderer::RowHeight + 2 * frameWidth());
}

QSize ZunoList::sizeHint() const
{
    return {200, height()};
}
