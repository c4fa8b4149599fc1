/*
 * Fills one set of cells with a row's values, places them and works out the row's height. The
 * cells are built once per answer and reused for each row, so whatever is wanted from them must be
 * read before the next setRow(). setRow() first rebuilds the columns or blocks if the tables have
 * moved on, then layout() places the cells by one of two schemes and measures the result. A
 * measuring pass follows the same path but skips texts, colours and links, and has to reach the
 * same height as the full one.
 */
#include "SuiviItemRenderer.h"

#include "SuiviTables.h"
#include "frontal/Platform.h"
#include "frontal/RemoteObjectFactory.h"
#include "frontal/remotevalues/Serveur_Suivi_Content.h"
#include "frontal/remotevalues/Serveur_Suivi_Modele.h"
#include "frontal/remotevalues/Serveur_Suivi_Structure.h"
#include "plenor/suivi/ZunoSuiviImage.h"
#include "plenor/suivi/ZunoSuiviLabel.h"
#include "services/utilities/Ressources.h"

#include <QFont>
#include <QFontMetricsF>
#include <QUrl>

#include <algorithm>
#include <array>

#ifndef TRELMO_DEFAULT_MAP_SERVICE
// A build may define its own service. It must be a string literal, because mapService() wraps it
// in QStringLiteral, and carry no query, because mapLink() appends one.
#define TRELMO_DEFAULT_MAP_SERVICE "https://maps.google.com/maps"
#endif

namespace {

// Column kinds are recognised in any case, when cells are built and filled.
enum class ColumnKind { Gps, Tel, Image, Email, Text };

ColumnKind kindOf(const QString &type)
{
    if (type.compare(SuiviItemRenderer::TYPE_GPS, Qt::CaseInsensitive) == 0)
        return ColumnKind::Gps;
    if (type.compare(SuiviItemRenderer::TYPE_TEL, Qt::CaseInsensitive) == 0)
        return ColumnKind::Tel;
    if (type.compare(SuiviItemRenderer::TYPE_IMAGE, Qt::CaseInsensitive) == 0)
        return ColumnKind::Image;
    if (type.compare(SuiviItemRenderer::TYPE_EMAIL, Qt::CaseInsensitive) == 0)
        return ColumnKind::Email;
    // A type that matches none of the constants is shown as text.
    return ColumnKind::Text;
}

// The address parts, in the order the map link joins them.
int addressPart(const QString &type)
{
    // The index is also the slot in setRow()'s address array: VILLE gives 3. PAYS is last, so
    // measureRow() can leave it out by testing for less than 4.
    static const QString parts[] = {QStringLiteral("ADR1"), QStringLiteral("ADR2"), QStringLiteral("CP"),
                                    QStringLiteral("VILLE"), QStringLiteral("PAYS")};
    for (int i = 0; i < 5; ++i) {
        if (type.compare(parts[i], Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// The width of a text at the plain layout's font; fonts kept per style.
double naturalWidth(const QString &text, bool bold, bool italic)
{
    static QFontMetricsF *metrics[4] = {};
    // Plain is 0, bold 1, italic 2 and both 3; each slot is filled on first use and then kept.
    const int k = (bold ? 1 : 0) + (italic ? 2 : 0);
    if (!metrics[k]) {
        QFont f;
        f.setPixelSize(SuiviItemRenderer::defaultFontSize);
        f.setBold(bold);
        f.setItalic(italic);
        metrics[k] = new QFontMetricsF(f);
    }
    return metrics[k]->horizontalAdvance(text);
}

} // namespace

SuiviItemRenderer::SuiviItemRenderer(const SuiviTables *tables)
    : m_tables(tables)
{
}

SuiviItemRenderer::~SuiviItemRenderer() = default;

ZunoSuiviLabel *SuiviItemRenderer::label(const QString &nom) const
{
    SuiviCell *c = component(nom);
    // The kind check is what makes the cast valid; a picture column asked for as a label gives
    // null.
    return c && c->kind() == SuiviCell::Kind::Text ? static_cast<ZunoSuiviLabel *>(c) : nullptr;
}

ZunoSuiviImage *SuiviItemRenderer::image(const QString &nom) const
{
    SuiviCell *c = component(nom);
    return c && c->kind() == SuiviCell::Kind::Picture ? static_cast<ZunoSuiviImage *>(c) : nullptr;
}

// Builds the cells for the current answer. m_structure, m_kinds, m_addressPart and m_valueCells
// run in step, one entry per column of the structure, while m_cells holds only the columns that
// are shown.
void SuiviItemRenderer::initColumns()
{
    // m_components and m_valueCells point into m_cells without owning anything, so they have to be
    // emptied together with it.
    m_cells.clear();
    m_components.clear();
    m_images.clear();
    m_structure.clear();
    m_kinds.clear();
    m_addressPart.clear();
    m_valueCells.clear();
    m_links.clear();
    // Noted before the early return below, so an answer without a model or structure also counts
    // as built and is not tried again for each row.
    m_builtFor = m_tables ? m_tables->content : nullptr;
    m_built = true;

    const Serveur_Suivi_Content *content = m_builtFor.get();
    const auto model = content ? content->Modele() : nullptr;
    // Cell positions are divided by this value, so a model height of zero or less gives way to the
    // default.
    m_reference = model && model->height > 0 ? model->height : DEFAULT_REFERENCE_WIDTH;
    m_isMobile = content && content->type == QLatin1String("suivi") && content->programme != NOTIFICATION_SPROG;
    const bool notifications = content && content->programme == NOTIFICATION_SPROG;
    if (!model || !model->structure)
        return;

    int shown = 0;
    for (const amf::Value &v : model->structure->dense) {
        auto column = RemoteObjectFactory::serveur_suivi_structure(v);
        // Kept even when null or hidden: a row's values are matched to columns by position, and a
        // gap would shift those that follow.
        m_structure.push_back(column);
        if (!column || !column->visible || !column->nom.startsWith(QLatin1String("COL")))
            continue;
        // Columns past the limit get no cell, but they stay in m_structure and can still feed an
        // address.
        if (notifications && shown >= NOTIFICATION_COLUMNS)
            continue;
        ++shown;
        std::unique_ptr<SuiviCell> cell;
        switch (kindOf(column->type)) {
        case ColumnKind::Gps:
        case ColumnKind::Tel:
        case ColumnKind::Image: {
            auto picture = std::make_unique<ZunoSuiviImage>();
            picture->setColumn(column);
            const ColumnKind kind = kindOf(column->type);
            picture->picture = kind == ColumnKind::Gps ? Ressources::imgMaps
                : kind == ColumnKind::Tel             ? Ressources::imgPhone
                                                      : Ressources::icon_unknown;
            picture->smooth = kind == ColumnKind::Image;
            // Hidden until setRow() finds something for it to show or link to.
            picture->visible = false;
            m_images.append(column->nom);
            cell = std::move(picture);
            break;
        }
        default: {
            auto text = std::make_unique<ZunoSuiviLabel>();
            text->setColumn(column, m_tables ? m_tables->captionOf(column->libelle) : column->libelle);
            text->wordWrap = false;
            cell = std::move(text);
            break;
        }
        }
        // The raw pointer stays good after the move, since moving a unique_ptr does not move the
        // cell itself.
        m_components.insert(column->nom, cell.get());
        m_cells.push_back(std::move(cell));
    }
    // What filling needs of each value cell, worked out once per answer.
    for (size_t i = 0; i < m_structure.size(); ++i) {
        const QString type = m_structure[i] ? m_structure[i]->type : QString();
        m_kinds.push_back(quint8(kindOf(type)));
        m_addressPart.push_back(qint8(addressPart(type)));
        // Value i belongs to the column named COL(i + 1), so the third value fills COL3 wherever
        // that stands in the structure. The entry is null when that column has no cell.
        m_valueCells.push_back(m_components.value(QStringLiteral("COL") + QString::number(i + 1)));
    }
    prepareBlocks();
}

// Gives each block name a small index, so that placing a row works on vectors instead of looking
// names up. It is kept apart from initColumns() because a new table revision changes the blocks
// but not the cells.
void SuiviItemRenderer::prepareBlocks()
{
    m_builtRevision = m_tables ? m_tables->revision : -1;
    m_cellBlock.clear();
    m_blockFlags.clear();
    QHash<QString, int> index;
    auto blockIndex = [&](const QString &name) {
        auto it = index.constFind(name);
        if (it != index.cend())
            return *it;
        const int i = int(m_blockFlags.size());
        index.insert(name, i);
        m_blockFlags.push_back(m_tables ? m_tables->blocks.value(name) : SuiviBlock());
        return i;
    };
    // Asked for first, so the general block always exists, even with no cell in it.
    m_generalBlock = blockIndex(SuiviTables::GENERAL_BLOCK);
    for (const auto &cellPtr : m_cells) {
        const SuiviCell *cell = cellPtr.get();
        const QString nom = cell->structureNom();
        const bool titre = cell->kind() == SuiviCell::Kind::Text && static_cast<const ZunoSuiviLabel *>(cell)->structureIsTitre();
        // A title opens the block that bears its own name; other cells go to the block the tables
        // name, or to the general one. One entry is pushed per cell, which keeps m_cellBlock in
        // step with m_cells.
        if (titre)
            m_cellBlock.push_back(blockIndex(nom));
        else
            m_cellBlock.push_back(blockIndex(m_tables ? m_tables->blockOf.value(nom, SuiviTables::GENERAL_BLOCK)
                                                      : SuiviTables::GENERAL_BLOCK));
    }
}

// Loads a row into the shared cells. With measureOnly the cells hold just enough for the height,
// and the links of the last full row are left alone.
void SuiviItemRenderer::setRow(const SuiviRow &row, bool measureOnly)
{
    if (!m_built || !m_tables || m_tables->content != m_builtFor)
        initColumns();
    else if (m_tables->revision != m_builtRevision)
        prepareBlocks();
    // Every cell starts empty: a short row shows what it has, never what the
    // row before it had.
    for (const auto &cellPtr : m_cells) {
        SuiviCell *cell = cellPtr.get();
        if (cell->kind() == SuiviCell::Kind::Picture) {
            cell->visible = false;
        } else {
            auto *text = static_cast<ZunoSuiviLabel *>(cell);
            if (measureOnly)
                text->setTextForMeasure(ZunoSuiviLabel::VALUE_ABSENT, false);
            else
                text->setText(QString());
            text->boxColor = QColor();
        }
    }
    if (!measureOnly)
        m_links.clear();
    m_overflow = false;

    const qsizetype length = row.length();
    // The cells at the end of a row are not column values and are left out; a row too short to
    // have any values counts as 0 rather than negative.
    const qsizetype values = std::max<qsizetype>(0, length - INDEX_LAST_COL - 1);
    const qsizetype columns = qsizetype(m_structure.size());
    // More values than columns would index past m_structure and its companions, so such a row
    // stays empty and is flagged.
    if (values > columns) {
        m_overflow = true;
        return;
    }

    QList<std::optional<quint32>> rowColours;
    // The colour cell is counted from the row's end. It is read only when its position falls on a
    // column whose name lacks COL, as otherwise an ordinary value would be taken for colours.
    const qsizetype colourCell = length - INDEX_COULSPEF;
    if (!measureOnly && colourCell >= 0 && colourCell < columns && m_structure[size_t(colourCell)]
        && !m_structure[size_t(colourCell)]->nom.contains(QLatin1String("COL")))
        rowColours = getArraySpecificColors(row.cell(colourCell));

    if (measureOnly) {
        measureRow(row, values);
        return;
    }
    // ADR1, ADR2, CP, VILLE, PAYS of the cells read so far.
    std::array<QString, 5> address;
    for (QString &part : address)
        part = QStringLiteral("");
    for (qsizetype i = 0; i < values; ++i) {
        const Serveur_Suivi_Structure *column = m_structure[size_t(i)].get();
        const auto kind = ColumnKind(m_kinds[size_t(i)]);
        SuiviCell *cell = m_valueCells[size_t(i)];
        const QString value = row.cell(i);

        // A map column sees only the address parts to its left, and a country alone makes no link.
        // With ADR1 "A", CP "1000" and VILLE "B", the link value is "A  1000 B" followed by the
        // default country, the double space coming from the empty ADR2.
        if (kind == ColumnKind::Gps) {
            if (!address[0].isEmpty() || !address[1].isEmpty() || !address[2].isEmpty() || !address[3].isEmpty()) {
                const QString pays = address[4].isEmpty() ? DEFAULT_COUNTRY : address[4];
                m_links.insert(column->nom + TYPE_GPS, address[0] + QLatin1Char(' ') + address[1] + QLatin1Char(' ')
                                                           + address[2] + QLatin1Char(' ') + address[3]
                                                           + QLatin1Char(' ') + pays);
                if (cell && cell->kind() == SuiviCell::Kind::Picture)
                    cell->visible = true;
            }
            continue;
        }
        if (kind == ColumnKind::Tel && !value.isEmpty()) {
            m_links.insert(column->nom + TYPE_TEL, value);
            if (cell && cell->kind() == SuiviCell::Kind::Picture)
                cell->visible = true;
            continue;
        }
        // An empty value leaves the picture of an earlier row in the cell, which does not show
        // because the cell was hidden above.
        if (kind == ColumnKind::Image && !value.isEmpty()) {
            if (cell && cell->kind() == SuiviCell::Kind::Picture) {
                cell->visible = true;
                static_cast<ZunoSuiviImage *>(cell)->picture = Ressources::resolve(value);
            }
            continue;
        }
        // Done before the check on the cell, so an address column that is not shown still counts
        // towards the map link.
        if (const int part = m_addressPart[size_t(i)]; part >= 0)
            address[size_t(part)] = value.isNull() ? QStringLiteral("") : value;
        if (!cell || cell->kind() != SuiviCell::Kind::Text)
            continue;
        auto *text = static_cast<ZunoSuiviLabel *>(cell);
        // A title shows its caption (the libelle with its dynamic label filled in).
        text->setText(text->structureIsTitre() ? (column && !column->libelle.isNull() ? text->structureLibelle() : QString())
                                               : value);
        if (kind == ColumnKind::Email)
            text->email();
        QColor box;
        // A label without text gets no box. The row's own colour goes before the column's from the
        // dictionary, where 0 means none; a 0 in the row's colours is a real black, since a
        // missing one is nullopt.
        if (!text->text().isEmpty()) {
            if (i < rowColours.size() && rowColours.at(i))
                box = QColor::fromRgb(QRgb(*rowColours.at(i)));
            else if (const quint32 c = m_tables ? m_tables->colorDictionary.value(text->structureNom()) : 0; c != 0)
                box = QColor::fromRgb(QRgb(c));
        }
        text->boxColor = box;
    }
}

// The same decisions as setRow, from what each cell holds, without making
// texts: the cells' visibility and whether their texts are empty.
void SuiviItemRenderer::measureRow(const SuiviRow &row, qsizetype values)
{
    // Whether ADR1, ADR2, CP and VILLE hold text. The country is left out because it does not make
    // the map picture visible in setRow() either.
    bool address[4] = {false, false, false, false};
    for (qsizetype i = 0; i < values; ++i) {
        const auto kind = ColumnKind(m_kinds[size_t(i)]);
        SuiviCell *cell = m_valueCells[size_t(i)];
        const SuiviRow::State state = row.state(i);
        if (kind == ColumnKind::Gps) {
            if ((address[0] || address[1] || address[2] || address[3]) && cell
                && cell->kind() == SuiviCell::Kind::Picture)
                cell->visible = true;
            continue;
        }
        // The Text state stands for setRow()'s test for a non-empty value; any other state goes on
        // and leaves the picture hidden.
        if ((kind == ColumnKind::Tel || kind == ColumnKind::Image) && state == SuiviRow::State::Text) {
            if (cell && cell->kind() == SuiviCell::Kind::Picture)
                cell->visible = true;
            continue;
        }
        if (const int part = m_addressPart[size_t(i)]; part >= 0 && part < 4)
            address[part] = state == SuiviRow::State::Text;
        if (!cell || cell->kind() != SuiviCell::Kind::Text)
            continue;
        auto *text = static_cast<ZunoSuiviLabel *>(cell);
        if (text->structureIsTitre()) {
            const Serveur_Suivi_Structure *column = m_structure[size_t(i)].get();
            const QString caption = column && !column->libelle.isNull() ? text->structureLibelle() : QString();
            // A title's state comes from its caption, not from the row's cell, and keeps a null
            // caption apart from an empty one.
            text->setTextForMeasure(caption.isNull() ? ZunoSuiviLabel::VALUE_ABSENT
                                        : caption.isEmpty() ? ZunoSuiviLabel::VALUE_EMPTY
                                                            : ZunoSuiviLabel::VALUE_TEXT,
                                    caption == QLatin1String("true"));
            continue;
        }
        text->setTextForMeasure(state == SuiviRow::State::Absent ? ZunoSuiviLabel::VALUE_ABSENT
                                    : state == SuiviRow::State::Empty ? ZunoSuiviLabel::VALUE_EMPTY
                                                                      : ZunoSuiviLabel::VALUE_TEXT,
                                row.cellIs(i, QLatin1StringView("true")));
    }
}

// Needs the cells as setRow() left them. The height comes last because it is read from the
// geometry just set.
void SuiviItemRenderer::layout(double width, bool measureOnly)
{
    if (m_isMobile)
        positionComponentsWithFormat(width, measureOnly);
    else
        positionComponentsNotMobile(width, measureOnly);
    measure();
}

// Places cells from the model's coordinates: x and width are scaled to the row, y is not. Side
// pictures pile up per block, and a block whose pile reaches past the next title pushes that title
// and all that follows down. Cells are therefore taken in column order, with a title before the
// cells of its block.
void SuiviItemRenderer::positionComponentsWithFormat(double width, bool measureOnly)
{
    const double reference = m_reference > 0 ? m_reference : DEFAULT_REFERENCE_WIDTH;
    // Total push so far, which only grows. The stacks are kept without it, and it is added when a
    // cell is placed.
    double shift = 0;
    int current = m_generalBlock;
    // Left and right stack heights by block; a block without any yet starts at 0.
    std::vector<std::pair<double, double>> &stacks = m_stacks;
    stacks.assign(m_blockFlags.size(), {0, 0});
    for (size_t k = 0; k < m_cells.size(); ++k) {
        SuiviCell *cell = m_cells[k].get();
        if (!cell->visible)
            continue;
        const int block = m_cellBlock[k];
        if (cell->kind() == SuiviCell::Kind::Text) {
            auto *text = static_cast<ZunoSuiviLabel *>(cell);
            // The styles leave the geometry alone: a measure goes without them.
            if (!measureOnly) {
                // Reset first, so that format() starts from the same values for each row instead
                // of what the last one left.
                text->fontSize = defaultFontSize;
                text->geometry.setHeight(TEXT_LAYOUT_HEIGHT);
                text->format();
            }
            const double y = text->structureY();
            if (text->structureIsTitre()) {
                const auto &stack = stacks[size_t(current)];
                const double highest = std::max(stack.first, stack.second);
                // With the piles of the block above ending at 70 and the title's y at 40, the
                // shift grows by 30 and the title lands at 70.
                if (highest > y)
                    shift += highest - y;
                text->geometry = QRectF(0, y + shift, width, TITLE_HEIGHT);
                current = block;
                // The new block's pictures start below its title on both sides, without the shift,
                // like the other stacks.
                stacks[size_t(current)] = {y + TITLE_HEIGHT, y + TITLE_HEIGHT};
                continue;
            }
            const SuiviBlock &flags = m_blockFlags[size_t(block)];
            const double left = flags.hasLeft ? SIDE_MARGIN : 0;
            const double right = flags.hasRight ? SIDE_MARGIN : 0;
            // Margins are given up only on sides where the block has pictures. Without any, a
            // width of 480 and a reference of 320 turn x 160 and width 80 into 240 and 120.
            const double room = width - left - right;
            text->geometry = QRectF(text->structureX() / reference * room + left, y + shift,
                                    text->structureWidth() / reference * room, TEXT_HEIGHT);
            continue;
        }
        auto *picture = static_cast<ZunoSuiviImage *>(cell);
        // Left and right pictures ignore their own coordinates and go one PICTURE_SIZE below the
        // last on that side of the block. A picture on neither side keeps its own place, unscaled,
        // and adds to no pile.
        if (picture->positionIsLeft()) {
            auto &stack = stacks[size_t(block)];
            picture->geometry = QRectF(LEFT_PICTURE_X, stack.first + shift, PICTURE_SIZE, PICTURE_SIZE);
            stack.first += PICTURE_SIZE;
        } else if (picture->positionIsRight()) {
            auto &stack = stacks[size_t(block)];
            picture->geometry = QRectF(width - PICTURE_SIZE, stack.second + shift, PICTURE_SIZE, PICTURE_SIZE);
            stack.second += PICTURE_SIZE;
        } else {
            picture->geometry =
                QRectF(picture->structureX(), picture->structureY() + shift, PICTURE_SIZE, PICTURE_SIZE);
        }
    }
}

// Sets texts two to a line: odd numbers start at the left, even ones end at the right and close
// the line. Number 0 is even, so it stands alone on the first line, with 1 and 2 sharing the
// second.
void SuiviItemRenderer::positionComponentsNotMobile(double width, bool measureOnly)
{
    double lineY = 0;
    double previous = -1;
    int number = -1;
    for (const auto &cellPtr : m_cells) {
        // Counts pictures and hidden cells too, so a column keeps its side whatever the row holds.
        ++number;
        SuiviCell *cell = cellPtr.get();
        if (!cell->visible || cell->kind() != SuiviCell::Kind::Text)
            continue;
        auto *text = static_cast<ZunoSuiviLabel *>(cell);
        text->plainStyle();
        // A zero width changes x alone; y depends on the cell's number, so a measure reaches the
        // same height.
        const double w = measureOnly ? 0 : naturalWidth(text->text(), text->bold, text->italic);
        text->geometry = QRectF(0, lineY, w, TEXT_LAYOUT_HEIGHT);
        if (number % 2 == 0) {
            // If the line ends at 460 and the left text is 200 wide, a right text of 300 does not
            // fit: it starts at 200 plus the gap and is cut to end at 460.
            if (previous + w > width - PLAIN_RIGHT_RESERVE) {
                // setX() moves the left edge and leaves the right one, changing the width, so the
                // width has to be set after it.
                text->geometry.setX(previous + PLAIN_GAP);
                text->geometry.setWidth(width - PLAIN_RIGHT_RESERVE - PLAIN_GAP - previous);
            } else {
                text->geometry.moveLeft(width - w - PLAIN_RIGHT_RESERVE);
            }
            lineY += PLAIN_LINE_STEP;
        }
        previous = text->geometry.width();
    }
}

// Takes the lowest bottom edge among visible cells, and never less than the minimum, so an empty
// row still has a height. Labels count from their y with a fixed line height, not their box, and
// only when they have text.
void SuiviItemRenderer::measure()
{
    double h = MIN_ROW_HEIGHT;
    for (const auto &cellPtr : m_cells) {
        const SuiviCell *cell = cellPtr.get();
        if (!cell->visible)
            continue;
        if (cell->kind() == SuiviCell::Kind::Text) {
            if (static_cast<const ZunoSuiviLabel *>(cell)->hasText())
                h = std::max(h, cell->geometry.y() + MEASURE_LINE_HEIGHT);
        } else {
            h = std::max(h, cell->geometry.y() + cell->geometry.height());
        }
    }
    m_minHeight = h;
    // The factor is applied after the minimum, so it stretches the shortest rows as well.
    m_rowHeight = h * ROW_HEIGHT_FACTOR;
}

// Gives one entry per column position, nullopt where there is no usable colour. "#1|255,,#3|0"
// becomes 255, nothing, 0: the blank entry is kept so that the third colour stays on the third
// column.
QList<std::optional<quint32>> SuiviItemRenderer::getArraySpecificColors(const QString &text)
{
    QList<std::optional<quint32>> out;
    if (text.isEmpty())
        return out;
    QString t = text;
    // Commas inside an entry (not before "#" nor another comma) become "&".
    for (bool changed = true; changed;) {
        changed = false;
        for (qsizetype i = 0; i + 1 < t.size(); ++i) {
            if (t.at(i) == QLatin1Char(',') && t.at(i + 1) != QLatin1Char('#') && t.at(i + 1) != QLatin1Char(',')) {
                t[i] = QLatin1Char('&');
                changed = true;
            }
        }
    }
    const QStringList entries = t.split(QLatin1Char(','));
    out.reserve(entries.size());
    for (QString entry : entries) {
        const qsizetype bar = entry.indexOf(QLatin1Char('|'));
        if (bar >= 0) {
            const qsizetype next = entry.indexOf(QLatin1Char('|'), bar + 1);
            // Only the field after the first bar counts: "#2|16|x" gives "16". An entry with no
            // bar is read whole.
            entry = next < 0 ? entry.mid(bar + 1) : entry.mid(bar + 1, next - bar - 1);
        }
        out.append(readNumber(entry));
    }
    return out;
}

// Reads decimal, or hexadecimal after 0x. Text that is not a number, is negative or exceeds 32
// bits gives nullopt, which callers can tell from 0, black.
std::optional<quint32> SuiviItemRenderer::readNumber(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    bool ok = false;
    quint32 value = 0;
    if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        value = t.mid(2).toUInt(&ok, 16);
    else
        value = t.toUInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    // Keeps the red, green and blue bytes: 0xFF112233 becomes 0x112233.
    return value & 0xFFFFFFu;
}

QString SuiviItemRenderer::encodeURIComponent(const QString &text)
{
    // Qt leaves letters, digits and - . _ ~ as they are, and the second argument adds the marks
    // that JavaScript's function of this name also spares. The result is plain ASCII, so
    // fromLatin1() loses nothing.
    return QString::fromLatin1(QUrl::toPercentEncoding(text, QByteArrayLiteral("!*'()")));
}

QString SuiviItemRenderer::mapService()
{
    return Platform::setting(QStringLiteral("MAP_SERVICE"), QStringLiteral(TRELMO_DEFAULT_MAP_SERVICE));
}

QString SuiviItemRenderer::mapLink(const QString &address)
{
    // The address is encoded so that it stays one parameter: "A & B" becomes "A%20%26%20B", where
    // a bare & would end q early.
    return mapService() + QStringLiteral("?z=11&q=") + encodeURIComponent(address);
}
