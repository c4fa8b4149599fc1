/*
 * Checks how the cells of one answer row become coloured, linked and placed parts of a list item.
 * A Fixture builds the tables from an answer's columns, setRow then fills the cells with texts,
 * colours, visibility and link values, and layout places them for a given width. Rectangles and
 * heights are therefore read after layout, the rest right after setRow. Values meet columns by
 * position, and column order also decides which block a cell is in and which address parts a map
 * link sees.
 */
#include "platform/amf/Ptr.h"
#include "views/renderers/SuiviItemRenderer.h"

#include "SuiviSamples.h"
#include "frontal/remotevalues/Pair.h"
#include "plenor/suivi/ZunoSuiviImage.h"
#include "plenor/suivi/ZunoSuiviLabel.h"
#include "services/utilities/Ressources.h"
#include "views/renderers/SuiviTables.h"

#include <QFont>
#include <QFontMetricsF>

#include <gtest/gtest.h>

using namespace suivisamples;

namespace {

// Tables over one answer, its blocks worked out as the list screen does.
struct Fixture
{
    // The renderer gets the address of the tables member, so a later change to f.tables reaches
    // it. Copying a Fixture would leave the copy's renderer on the first one's tables. As tables
    // is declared before renderer, it is also destroyed after it.
    explicit Fixture(amf::Ptr<Serveur_Suivi_Content> c)
    {
        tables.content = std::move(c);
        // The block and colour tables that the tests read are filled here, before the renderer
        // sees its first row.
        tables.buildBlocks(*tables.content);
        tables.addColumnColours(*tables.content);
        renderer.setTables(&tables);
    }
    SuiviTables tables;
    SuiviItemRenderer renderer;
};

// The name must be that of a built cell: component gives null for a column that is not shown, and
// the result is used at once.
QRectF rectOf(const SuiviItemRenderer &r, const QString &nom)
{
    return r.component(nom)->geometry;
}

} // namespace

TEST(SuiviItemRenderer, RowColours)
{
    // The number is the part after the first bar, decimal or 0x hexadecimal: 16711680 is 0xFF0000.
    // An entry without a number yields no colour but keeps its place in the list, so positions
    // still match the columns.
    const auto colours = SuiviItemRenderer::getArraySpecificColors(QStringLiteral("Rouge|16711680,#Vert|0x97D700,,"));
    ASSERT_EQ(colours.size(), 4);
    EXPECT_EQ(colours[0], 0xFF0000u);
    EXPECT_EQ(colours[1], 0x97D700u);
    EXPECT_FALSE(colours[2]);
    EXPECT_FALSE(colours[3]);
    // A comma inside an entry does not split it.
    const auto inner = SuiviItemRenderer::getArraySpecificColors(QStringLiteral("a,b|255|x,#c|0x10"));
    // In "a,b|255|x" the part after the second bar is ignored, and the number is still 255.
    ASSERT_EQ(inner.size(), 2);
    EXPECT_EQ(inner[0], 255u);
    EXPECT_EQ(inner[1], 0x10u);
    EXPECT_TRUE(SuiviItemRenderer::getArraySpecificColors(QString()).isEmpty());
    // Text that is no number gives no value at all, which differs from reading 0.
    EXPECT_FALSE(SuiviItemRenderer::readNumber(QStringLiteral("rouge")));
}

// Two sources of colour meet here: the row's own entries, matched to columns by position, and the
// answer's colonnesDyna pairs, matched by column name. The row's entry wins, and the pair serves
// where the row has none.
TEST(SuiviItemRenderer, CellColours)
{
    // COL1..COL3 are value columns, the fourth carries the row colours.
    auto c = content({column(QStringLiteral("COL1")), column(QStringLiteral("COL2")), column(QStringLiteral("COL3")),
                      column(QStringLiteral("COULEURS"), QString(), QString(), 0, QString(), false)});
    auto dyn = RemoteObjectFactory::pair();
    // cle names the column and valeur has the same form as a row entry, a word, a bar and the
    // number.
    dyn->cle = QStringLiteral("COL2");
    dyn->valeur = QStringLiteral("Bleu|255");
    auto zero = RemoteObjectFactory::pair();
    zero->cle = QStringLiteral("COL3");
    zero->valeur = QStringLiteral("Noir|0");
    c->colonnesDyna = amf::makeList({amf::Value(amf::ObjectPtr(dyn)), amf::Value(amf::ObjectPtr(zero))});
    Fixture f(c);
    EXPECT_EQ(f.tables.colorDictionary.value(QStringLiteral("COL2")), 255u);

    // The single entry goes to COL1, the first column. COL2 has none left and takes 255 from its
    // pair, which is pure blue.
    f.renderer.setRow(row({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("Rouge|16711680")}));
    EXPECT_EQ(f.renderer.label(QStringLiteral("COL1"))->boxColor, QColor(0xFF, 0, 0));
    EXPECT_EQ(f.renderer.label(QStringLiteral("COL2"))->boxColor, QColor(0, 0, 0xFF)); // entries end early
    EXPECT_FALSE(f.renderer.label(QStringLiteral("COL3"))->boxColor.isValid()); // 0 is no colour

    // The same renderer takes a second row, so COL1 must also lose the red of the first.
    f.renderer.setRow(row({QStringLiteral(""), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral(",,")}));
    EXPECT_FALSE(f.renderer.label(QStringLiteral("COL1"))->boxColor.isValid()); // empty text
    EXPECT_EQ(f.renderer.label(QStringLiteral("COL2"))->boxColor, QColor(0, 0, 0xFF)); // empty entry
}

// ADR1, ADR2, CP, VILLE and PAYS are joined in column order into one address, which the GPS column
// after them turns into a map picture with a link.
TEST(SuiviItemRenderer, AddressesAndLinks)
{
    auto c = content({column(QStringLiteral("COL1"), QStringLiteral("ADR1")), column(QStringLiteral("COL2"), QStringLiteral("ADR2")),
                      column(QStringLiteral("COL3"), QStringLiteral("CP")), column(QStringLiteral("COL4"), QStringLiteral("VILLE")),
                      column(QStringLiteral("COL5"), QStringLiteral("PAYS")), column(QStringLiteral("COL6"), QStringLiteral("GPS")),
                      column(QStringLiteral("COL7"), QStringLiteral("TEL")), column(QStringLiteral("COL8"), QStringLiteral("IMAGE"))});
    Fixture f(c);
    struct Case
    {
        QStringList values;
        QString address; // null: no map picture
    };
    // Empty parts keep their separating space, hence three spaces between "12 rue Neuve" and LYON.
    // FRANCE stands in for an empty country when there is an address, but a country alone makes
    // none.
    const QList<Case> cases{
        {{"12 rue Neuve", "", "", "LYON", "", "x", "", ""}, QStringLiteral("12 rue Neuve   LYON FRANCE")},
        {{"1 quai", "bât. B", "69002", "LYON", "ITALIE", "", "", ""}, QStringLiteral("1 quai bât. B 69002 LYON ITALIE")},
        {{"", "", "", "", "ESPAGNE", "", "", ""}, QString()},
        {{QString(), QString(), QString(), QString(), QString(), QString(), QString(), QString()}, QString()},
    };
    for (const Case &k : cases) {
        f.renderer.setRow(row(k.values));
        EXPECT_EQ(f.renderer.image(QStringLiteral("COL6"))->visible, !k.address.isNull()) << qPrintable(k.values.join('/'));
        // A link is stored under the column name followed by its kind, as in COL6GPS or COL7TEL.
        // The rows without address come after rows with one, so a link left over from them would
        // show up here.
        EXPECT_EQ(f.renderer.linkValue(QStringLiteral("COL6GPS")), k.address);
        EXPECT_FALSE(f.renderer.image(QStringLiteral("COL7"))->visible); // an empty number shows nothing
        EXPECT_FALSE(f.renderer.image(QStringLiteral("COL8"))->visible);
    }

    f.renderer.setRow(row({"", "", "", "", "", "", "04 78 00 00 00", "icon_mail"}));
    EXPECT_TRUE(f.renderer.image(QStringLiteral("COL7"))->visible);
    EXPECT_EQ(f.renderer.linkValue(QStringLiteral("COL7TEL")), QStringLiteral("04 78 00 00 00"));
    // The number is kept as written, spaces included, behind the tel: scheme.
    EXPECT_EQ(SuiviItemRenderer::phoneLink(QStringLiteral("04 78")), QStringLiteral("tel:04 78"));
    EXPECT_TRUE(f.renderer.image(QStringLiteral("COL8"))->visible);
    EXPECT_EQ(f.renderer.image(QStringLiteral("COL8"))->picture, Ressources::resolve(QStringLiteral("icon_mail")));

    // The map query: z 11 and the address as a URI component.
    EXPECT_EQ(SuiviItemRenderer::encodeURIComponent(QStringLiteral("12 rue Neuve   LYON FRANCE")),
              QStringLiteral("12%20rue%20Neuve%20%20%20LYON%20FRANCE"));
    // The letter é becomes its two UTF-8 bytes, %C3%A9, while the marks -_.!~*'() pass unchanged,
    // as in JavaScript.
    EXPECT_EQ(SuiviItemRenderer::encodeURIComponent(QStringLiteral("a&b=c/é-_.!~*'()")),
              QStringLiteral("a%26b%3Dc%2F%C3%A9-_.!~*'()"));
    // mapLink encodes the address itself, so it takes plain text; an address already encoded would
    // have its percent signs escaped again.
    EXPECT_EQ(SuiviItemRenderer::mapLink(QStringLiteral("1 quai LYON FRANCE")),
              SuiviItemRenderer::mapService() + QStringLiteral("?z=11&q=1%20quai%20LYON%20FRANCE"));
}

// Address parts are gathered while the columns are walked from left to right. With GPS in first
// place nothing has been gathered yet, so there is no map picture although the row has a street
// and a town.
TEST(SuiviItemRenderer, GpsBeforeTheAddressHasNone)
{
    Fixture f(content({column(QStringLiteral("COL1"), QStringLiteral("GPS")), column(QStringLiteral("COL2"), QStringLiteral("ADR1")),
                       column(QStringLiteral("COL3"), QStringLiteral("VILLE"))}));
    f.renderer.setRow(row({"", "1 quai", "LYON"}));
    EXPECT_FALSE(f.renderer.image(QStringLiteral("COL1"))->visible);
}

TEST(SuiviItemRenderer, CellsOfTheRow)
{
    // Only visible columns named COL... are shown; a title shows its caption.
    Fixture f(content({column(QStringLiteral("COL1"), QStringLiteral("titre"), QStringLiteral("0|0"), 377, QStringLiteral("Livraison")),
                       column(QStringLiteral("COL2")), column(QStringLiteral("COL3"), QString(), QString(), 100, QString(), false),
                       column(QStringLiteral("X4")), column(QStringLiteral("COL5"), QStringLiteral("EMAIL"))}));
    EXPECT_EQ(f.renderer.cells().size(), 0u); // built at the first row
    // Of five columns COL3 is invisible and X4 has another name, which leaves three cells. The
    // values are still counted over all columns: COL5 takes the fifth value, not the third.
    f.renderer.setRow(row({"valeur", "b", "c", "d", "a@b.fr"}));
    ASSERT_EQ(f.renderer.cells().size(), 3u);
    EXPECT_EQ(f.renderer.label(QStringLiteral("COL1"))->text(), QStringLiteral("Livraison"));
    EXPECT_EQ(f.renderer.label(QStringLiteral("COL2"))->text(), QStringLiteral("b"));
    EXPECT_TRUE(f.renderer.label(QStringLiteral("COL5"))->isEmail());
    EXPECT_EQ(f.renderer.label(QStringLiteral("COL5"))->rowValue(), QStringLiteral("a@b.fr"));
    EXPECT_FALSE(f.renderer.component(QStringLiteral("COL3")));

    // More value cells than columns: nothing of it is shown.
    f.renderer.setRow(row({"1", "2", "3", "4", "5", "6"}));
    // Six values stand against five columns. The row is refused as a whole rather than cut, since
    // values could no longer be matched to columns by position.
    EXPECT_TRUE(f.renderer.overflowed());
    EXPECT_FALSE(f.renderer.label(QStringLiteral("COL2"))->visible);

    // A short row (fewer cells than the trailing ones) fills nothing and does not crash.
    f.renderer.setRow(SuiviRow(amf::makeArray({amf::Value(QStringLiteral("x"))})));
    EXPECT_FALSE(f.renderer.overflowed());

    // A new answer object rebuilds the cells.
    f.tables.content = content({column(QStringLiteral("COL1"))});
    // The rebuild takes place in setRow, once the tables hold another content object. The blocks
    // and colours in f.tables are not worked out again by this test.
    f.renderer.setRow(row({"z"}));
    EXPECT_EQ(f.renderer.cells().size(), 1u);
}

// Nine values stand against nine columns, so the row does not overflow; the cut to seven cells
// comes from the sprog of the answer. Its type is suivi, yet isMobile is false.
TEST(SuiviItemRenderer, NotificationsShowSevenColumns)
{
    QList<amf::Ptr<Serveur_Suivi_Structure>> cols;
    QStringList values;
    for (int i = 1; i <= 9; ++i) {
        cols.append(column(QStringLiteral("COL%1").arg(i)));
        values.append(QStringLiteral("v%1").arg(i));
    }
    Fixture f(content(cols, QStringLiteral("suivi"), SuiviItemRenderer::NOTIFICATION_SPROG));
    f.renderer.setRow(row(values));
    EXPECT_EQ(f.renderer.cells().size(), 7u);
    EXPECT_FALSE(f.renderer.isMobile());
}

TEST(SuiviItemRenderer, FormattedLayout)
{
    // Width 754 is twice the reference 377: X and widths double, Y does not.
    Fixture f(content({column(QStringLiteral("COL1"), QString(), QStringLiteral("100|10"), 50),
                       column(QStringLiteral("COL2"), QString(), QStringLiteral("0|40|fontsize:27"), 377)}));
    f.renderer.setRow(row({"a", "b"}));
    EXPECT_TRUE(f.renderer.isMobile());
    f.renderer.layout(754);
    EXPECT_EQ(rectOf(f.renderer, QStringLiteral("COL1")), QRectF(200, 10, 100, 32));
    EXPECT_EQ(rectOf(f.renderer, QStringLiteral("COL2")), QRectF(0, 40, 754, 32));
    EXPECT_TRUE(f.renderer.label(QStringLiteral("COL2"))->wordWrap);
    // The measure takes the Y of the lowest filled cell plus 20 * 72 / 25.4, about 56.7, not the
    // 32 of its rectangle: 40 + 56.7 is about 96.7. The font size of 27 has no part in it, and
    // rowHeight adds one percent, giving about 97.7.
    EXPECT_DOUBLE_EQ(f.renderer.minimumHeight(), 40 + 20 * 72 / 25.4);
    EXPECT_DOUBLE_EQ(f.renderer.rowHeight(), 1.01 * (40 + 20 * 72 / 25.4));

    // An empty text does not count in the measure; the height is at least 64.
    f.renderer.setRow(row({"a", ""}));
    f.renderer.layout(754);
    // COL1 at Y 10 now decides: 10 + 56.7 is about 66.7, just above the least height of 64.
    EXPECT_DOUBLE_EQ(f.renderer.minimumHeight(), 10 + 20 * 72 / 25.4);
    f.renderer.setRow(row({QString(), QString()}));
    f.renderer.layout(754);
    EXPECT_DOUBLE_EQ(f.renderer.minimumHeight(), 64);
}

// A title opens a block named after its column, and the columns after it belong to that block;
// those before the first title belong to "gen". The title itself is in no block, as the blockOf
// checks show.
TEST(SuiviItemRenderer, BlocksAndPictureStacks)
{
    // COL1 and COL2 TEL at the left of "gen"; title TITRE1; COL4 TEL at the
    // right of TITRE1, COL5 text in TITRE1.
    auto c = content({column(QStringLiteral("COL1"), QStringLiteral("TEL"), QStringLiteral("0|0|position:left")),
                      column(QStringLiteral("COL2"), QStringLiteral("TEL"), QStringLiteral("0|0|position:left")),
                      column(QStringLiteral("TITRE1"), QStringLiteral("titre"), QStringLiteral("0|100")),
                      column(QStringLiteral("COL4"), QStringLiteral("TEL"), QStringLiteral("0|0|position:right")),
                      column(QStringLiteral("COL5"), QStringLiteral("VILLE"), QStringLiteral("0|140"), 377)});
    Fixture f(c);
    EXPECT_EQ(f.tables.blockOf.value(QStringLiteral("COL1")), QStringLiteral("gen"));
    EXPECT_EQ(f.tables.blockOf.value(QStringLiteral("COL4")), QStringLiteral("TITRE1"));
    EXPECT_FALSE(f.tables.blockOf.contains(QStringLiteral("TITRE1")));
    // Each flag says whether the block has a picture on that side, and so whether its texts must
    // leave a margin there.
    EXPECT_TRUE(f.tables.blocks.value(QStringLiteral("gen")).hasLeft);
    EXPECT_FALSE(f.tables.blocks.value(QStringLiteral("gen")).hasRight);
    EXPECT_TRUE(f.tables.blocks.value(QStringLiteral("TITRE1")).hasRight);
    EXPECT_FALSE(f.tables.blocks.value(QStringLiteral("TITRE1")).hasLeft);

    // The title column is not named COL...: not shown, so its block starts at
    // the general stacks. Two left pictures stack 0 and 64.
    f.renderer.setRow(row({"0102", "0304", "", "0506", "LYON"}));
    f.renderer.layout(377);
    // Left pictures stand 3 pixels in and right ones touch the edge. Each side has its own stack,
    // which is why COL4 starts at Y 0 beside two pictures on the left.
    EXPECT_EQ(rectOf(f.renderer, QStringLiteral("COL1")), QRectF(3, 0, 64, 64));
    EXPECT_EQ(rectOf(f.renderer, QStringLiteral("COL2")), QRectF(3, 64, 64, 64));
    EXPECT_EQ(rectOf(f.renderer, QStringLiteral("COL4")), QRectF(377 - 64, 0, 64, 64));
    // COL5 belongs to TITRE1, which has a right picture: a right margin of 67.
    EXPECT_EQ(rectOf(f.renderer, QStringLiteral("COL5")), QRectF(0, 140, 377 - 67, 32));
}

TEST(SuiviItemRenderer, TitlesShiftWhatFollows)
{
    // Pictures of the first block reach 128, the second title stands at Y 100:
    // it and what follows move down by 28. A right picture after the title
    // stacks from the title's bottom.
    auto c = content({column(QStringLiteral("COL1"), QStringLiteral("TEL"), QStringLiteral("0|0|position:left")),
                      column(QStringLiteral("COL2"), QStringLiteral("TEL"), QStringLiteral("0|0|position:left")),
                      column(QStringLiteral("COL3"), QStringLiteral("titre"), QStringLiteral("0|100"), 377, QStringLiteral("Livraison")),
                      column(QStringLiteral("COL4"), QStringLiteral("TEL"), QStringLiteral("0|0|position:right")),
                      column(QStringLiteral("COL5"), QString(), QStringLiteral("10|110"), 100)});
    Fixture f(c);
    f.renderer.setRow(row({"1", "2", "", "3", "x"}));
    f.renderer.layout(377);
    // The two left pictures end at 2 * 64 = 128, so the title moves from 100 to 128 and keeps its
    // height of 28.
    EXPECT_EQ(rectOf(f.renderer, QStringLiteral("COL3")), QRectF(0, 128, 377, 28));
    EXPECT_EQ(rectOf(f.renderer, QStringLiteral("COL4")), QRectF(377 - 64, 128 + 28, 64, 64));
    // COL5 in block COL3 with a right picture: margins 0 and 67.
    EXPECT_EQ(rectOf(f.renderer, QStringLiteral("COL5")), QRectF(10.0 / 377 * 310, 138, 100.0 / 377 * 310, 32));
    // The right picture ends at 156 + 64 = 220, lower than the text's 138 + 56.7, so the picture
    // sets the height.
    EXPECT_DOUBLE_EQ(f.renderer.minimumHeight(), 128 + 28 + 64);
}

TEST(SuiviItemRenderer, PlainLayout)
{
    Fixture f(content({column(QStringLiteral("COL1")), column(QStringLiteral("COL2"), QString(), QStringLiteral("0|0|font:bold")),
                       column(QStringLiteral("COL3"))},
                      QStringLiteral("liste"), QStringLiteral("clt_sv.w")));
    QFont plain;
    // These fonts must match the renderer's in size and weight, as the rectangles are compared
    // with text widths measured here.
    plain.setPixelSize(20);
    QFont bold = plain;
    bold.setBold(true);
    const QFontMetricsF pm(plain), bm(bold);

    f.renderer.setRow(row({"Numéro 42", "Transports Martin", "LYON"}));
    EXPECT_FALSE(f.renderer.isMobile());
    f.renderer.layout(400);
    const double w0 = pm.horizontalAdvance(QStringLiteral("Numéro 42"));
    const double w1 = bm.horizontalAdvance(QStringLiteral("Transports Martin"));
    const double w2 = pm.horizontalAdvance(QStringLiteral("LYON"));
    // A right cell ends 64 pixels before the edge, so X is the width less the text and those 64.
    EXPECT_EQ(rectOf(f.renderer, QStringLiteral("COL1")), QRectF(400 - w0 - 64, 0, w0, 40));
    EXPECT_EQ(rectOf(f.renderer, QStringLiteral("COL2")), QRectF(0, 22, w1, 40));
    EXPECT_EQ(rectOf(f.renderer, QStringLiteral("COL3")), QRectF(400 - w2 - 64, 22, w2, 40));
    EXPECT_TRUE(f.renderer.label(QStringLiteral("COL2"))->bold);
    // The second line starts at 22, so the measure is 22 + 56.7, about 78.7, and the row about
    // 79.5 high.
    EXPECT_DOUBLE_EQ(f.renderer.rowHeight(), 1.01 * (22 + 20 * 72 / 25.4));

    // A right cell that would overlap the left one starts after it.
    const QString longText = QStringLiteral("Une désignation bien trop longue pour la ligne");
    f.renderer.setRow(row({"1", "Transports Martin", longText}));
    f.renderer.layout(400);
    // It starts 5 pixels after COL2 and gets what is left up to the 64 at the right, 331 - w1
    // pixels, instead of its own text width.
    EXPECT_EQ(rectOf(f.renderer, QStringLiteral("COL3")), QRectF(w1 + 5, 22, 400 - 64 - 5 - w1, 40));

    // Hidden cells keep their number: with COL2 absent, COL3 (even) is at the right of line 2.
    f.renderer.setRow(row({"1", QString(), "LYON"}));
    f.renderer.layout(400);
    EXPECT_EQ(rectOf(f.renderer, QStringLiteral("COL3")).y(), 22);
}

TEST(SuiviItemRenderer, MeasureAloneGivesTheSameHeight)
{
    // The delegate measures rows without making their texts; the height must
    // be the one the full layout gives, whatever the row holds.
    const QList<amf::Ptr<Serveur_Suivi_Content>> answers{
        content({column(QStringLiteral("COL1"), QStringLiteral("IMAGE"), QStringLiteral("0|0|position:left")),
                 column(QStringLiteral("COL2"), QStringLiteral("ADR1"), QStringLiteral("0|0|label:left")),
                 column(QStringLiteral("COL3"), QStringLiteral("VILLE"), QStringLiteral("0|40")),
                 column(QStringLiteral("COL4"), QStringLiteral("GPS"), QStringLiteral("0|0|position:right")),
                 column(QStringLiteral("COL5"), QStringLiteral("titre"), QStringLiteral("0|60"), 377, QString()),
                 column(QStringLiteral("COL6"), QStringLiteral("TEL"), QStringLiteral("0|0|position:right")),
                 column(QStringLiteral("COL7"), QStringLiteral("System.Boolean"), QStringLiteral("0|100")),
                 column(QStringLiteral("COL8"), QStringLiteral("System.DateTime"), QStringLiteral("0|130|label:right")),
                 column(QStringLiteral("COL9"), QStringLiteral("System.Time"), QStringLiteral("0|160"))}),
    };
    // The rows cover what could make the two ways differ: booleans in either case, empty against
    // null texts, a row with two values for nine columns, and one with ten, which overflows. They
    // pass through the same two renderers in turn, so anything left from the row before would show
    // as well.
    const QList<QStringList> rows{
        {"package_ok", "1 quai", "LYON", "", "", "0478", "true", "2026-01-02", "0930"},
        {"", "", "", "", "", "", "false", "", ""},
        {QString(), QString(), QString(), QString(), QString(), QString(), QString(), QString(), QString()},
        {"x", "", "PARIS", "", "", "", "True", "", "10:00"},
        {"x", "a"},
        {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"},
    };
    for (const auto &answer : answers) {
        for (const auto &plainList : {false, true}) {
            // Both fixtures share this answer object, so the type is set before they are built.
            answer->type = plainList ? QStringLiteral("liste") : QStringLiteral("suivi");
            Fixture full(answer);
            // A renderer of its own, so that measuring cannot lean on texts made by the full pass.
            Fixture measured(answer);
            for (const QStringList &values : rows) {
                full.renderer.setRow(row(values));
                full.renderer.layout(480);
                // The flag for measuring goes to both setRow and layout.
                measured.renderer.setRow(row(values), true);
                measured.renderer.layout(480, true);
                EXPECT_DOUBLE_EQ(measured.renderer.rowHeight(), full.renderer.rowHeight())
                    << qPrintable(values.join('/')) << (plainList ? " plain" : " formatted");
            }
        }
    }
}

TEST(SuiviItemRenderer, RowsShowOnlyWhatTheyHave)
{
    // A short row after a long one shows none of the long one's values.
    Fixture f(content({column(QStringLiteral("COL1")), column(QStringLiteral("COL2")), column(QStringLiteral("COL3"), QStringLiteral("TEL"))}));
    f.renderer.setRow(row({"a", "b", "0102"}));
    EXPECT_TRUE(f.renderer.image(QStringLiteral("COL3"))->visible);
    // One value for three columns: COL2 and COL3 must be hidden, and the phone link must go along
    // with its picture.
    f.renderer.setRow(row({"c"}));
    EXPECT_EQ(f.renderer.label(QStringLiteral("COL1"))->text(), QStringLiteral("c"));
    EXPECT_FALSE(f.renderer.label(QStringLiteral("COL2"))->visible);
    EXPECT_FALSE(f.renderer.image(QStringLiteral("COL3"))->visible);
    EXPECT_TRUE(f.renderer.linkValue(QStringLiteral("COL3TEL")).isEmpty());
    // A row with more value cells than columns shows nothing.
    f.renderer.setRow(row({"1", "2", "3", "4"}));
    // Four values against three columns hide even COL1, which had a value of its own.
    EXPECT_FALSE(f.renderer.label(QStringLiteral("COL1"))->visible);
}
