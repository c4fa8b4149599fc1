#pragma once

#include "platform/amf/Ptr.h"
#include "views/models/SuiviRow.h"
#include "views/renderers/SuiviTables.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class Serveur_Suivi_Content;
class Serveur_Suivi_Structure;
class SuiviCell;
class SuiviTables;
struct SuiviBlock;
class ZunoSuiviImage;
class ZunoSuiviLabel;

// Lays out one list row from the column structure of the answer's display
// model: one cell per shown column, filled from the row, coloured, then
// placed by the column formats (tracking lists) or in plain lines of two
// values (plain lists, notifications). One renderer serves every row in turn:
// its cells are made once per answer and a new row only sets their texts,
// pictures, visibility, link values and colours.
class SuiviItemRenderer
{
public:
    // Trailing cells, by their distance from the end of a row.
    static constexpr int INDEX_COULSPEF = 10;
    static constexpr int INDEX_ETAT = 9;
    static constexpr int INDEX_ROWID = 8;
    static constexpr int INDEX_LAST_COL = 8;
    static constexpr int INDEX_RECID = 7;
    static constexpr int INDEX_CLECHAMPS = 5;
    static constexpr int INDEX_BGCOLOR = 4;
    static constexpr int INDEX_FGCOLOR = 3;
    static constexpr int INDEX_TRT = 2;

    static inline const QString NOTIFICATION_SPROG = QStringLiteral("not_sv.w");
    static inline const QString TYPE_GPS = QStringLiteral("GPS");
    static inline const QString TYPE_TEL = QStringLiteral("TEL");
    static inline const QString TYPE_IMAGE = QStringLiteral("IMAGE");
    static inline const QString TYPE_EMAIL = QStringLiteral("EMAIL");
    static inline const QString DEFAULT_COUNTRY = QStringLiteral("FRANCE");

    static constexpr int defaultFontSize = 20;
    static constexpr double MIN_ROW_HEIGHT = 64;
    static constexpr double PICTURE_SIZE = 64;
    static constexpr double TEXT_LAYOUT_HEIGHT = 40;
    static constexpr double TITLE_HEIGHT = defaultFontSize * 1.4;
    static constexpr double TEXT_HEIGHT = defaultFontSize * 1.6;
    static constexpr double SIDE_MARGIN = 67;
    static constexpr double LEFT_PICTURE_X = 3;
    static constexpr double MEASURE_LINE_HEIGHT = defaultFontSize * 72 / 25.4;
    static constexpr double ROW_HEIGHT_FACTOR = 1.01;
    static constexpr double PLAIN_LINE_STEP = 22;
    static constexpr double PLAIN_RIGHT_RESERVE = 64;
    static constexpr double PLAIN_GAP = 5;
    static constexpr double DEFAULT_REFERENCE_WIDTH = 377;
    // The notifications list shows its first seven columns.
    static constexpr int NOTIFICATION_COLUMNS = 7;

    explicit SuiviItemRenderer(const SuiviTables *tables = nullptr);
    ~SuiviItemRenderer();
    SuiviItemRenderer(const SuiviItemRenderer &) = delete;
    SuiviItemRenderer &operator=(const SuiviItemRenderer &) = delete;

    void setTables(const SuiviTables *tables) { m_tables = tables; }
    const SuiviTables *tables() const { return m_tables; }

    // Fills the cells for the row, first building them again when the
    // tables hold another answer than the one they were built for.
    // measureOnly sets only what the row's height hangs on (which cells
    // show, and whether their text is empty), not texts, colours or links.
    void setRow(const SuiviRow &row, bool measureOnly = false);
    // Places the cells for a row width, then measures the row. measureOnly
    // skips what the height does not depend on (text widths of the plain
    // layout).
    void layout(double width, bool measureOnly = false);

    double rowHeight() const { return m_rowHeight; }
    double minimumHeight() const { return m_minHeight; }

    const std::vector<std::unique_ptr<SuiviCell>> &cells() const { return m_cells; }
    SuiviCell *component(const QString &nom) const { return m_components.value(nom); }
    ZunoSuiviLabel *label(const QString &nom) const;
    ZunoSuiviImage *image(const QString &nom) const;
    // The link of a picture cell of the current row: the address under the
    // column name + "GPS", the number under name + "TEL".
    QString linkValue(const QString &key) const { return m_links.value(key); }
    QStringList lstCleImages() const { return m_images; }
    bool isMobile() const { return m_isMobile; }
    double referenceWidth() const { return m_reference; }
    // The last row had more value cells than the model has columns: no cell
    // was updated for it.
    bool overflowed() const { return m_overflow; }

    // The row colours of a colour cell: entry k for value cell k, none where
    // the entry is empty or not a number.
    static QList<std::optional<quint32>> getArraySpecificColors(const QString &text);
    // Decimal digits, or hexadecimal ones after "0x".
    static std::optional<quint32> readNumber(const QString &text);
    // Every character but letters, digits and - _ . ! ~ * ' ( ) percent-encoded
    // as UTF-8.
    static QString encodeURIComponent(const QString &text);
    // The map service's search page (a setting).
    static QString mapService();
    static QString mapLink(const QString &address);
    static QString phoneLink(const QString &number) { return QStringLiteral("tel:") + number; }

private:
    void initColumns();
    void positionComponentsWithFormat(double width, bool measureOnly);
    void positionComponentsNotMobile(double width, bool measureOnly);
    void measure();
    void prepareBlocks();
    void measureRow(const SuiviRow &row, qsizetype values);

    const SuiviTables *m_tables;
    amf::Ptr<Serveur_Suivi_Content> m_builtFor;
    bool m_built = false;
    // Every structure item in order, null where one is not a column record.
    std::vector<amf::Ptr<Serveur_Suivi_Structure>> m_structure;
    // By value cell: its column's kind, its address part (-1: none) and the
    // cell named after its position ("COL" + position + 1), if shown.
    std::vector<quint8> m_kinds;
    std::vector<qint8> m_addressPart;
    std::vector<SuiviCell *> m_valueCells;
    // By cell: the block it belongs to (a title: its own); by block: its
    // flags. Worked out again when the tables change.
    std::vector<int> m_cellBlock;
    std::vector<SuiviBlock> m_blockFlags;
    int m_generalBlock = 0;
    int m_builtRevision = -1;
    std::vector<std::pair<double, double>> m_stacks; // reused from row to row
    std::vector<std::unique_ptr<SuiviCell>> m_cells;
    QHash<QString, SuiviCell *> m_components;
    QHash<QString, QString> m_links;
    QStringList m_images;
    double m_reference = DEFAULT_REFERENCE_WIDTH;
    bool m_isMobile = false;
    bool m_overflow = false;
    double m_rowHeight = MIN_ROW_HEIGHT * ROW_HEIGHT_FACTOR;
    double m_minHeight = MIN_ROW_HEIGHT;
};
