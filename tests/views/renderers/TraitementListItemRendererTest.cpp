/*
 * Checks that the renderer sets up a style option from the model entry alone, whatever an earlier
 * row left in it, and that size and painting work on the same option.
 */
#include "views/renderers/TraitementListItemRenderer.h"

#include "views/components/TraitementListModel.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

TEST(TraitementListItemRendererTest, AReusedRowTakesTheWeightOfItsNewEntry)
{
    TraitementListModel model;
    TraitementEntry bold;
    bold.label = QStringLiteral("Requête courante");
    bold.bold = true;
    TraitementEntry plain;
    plain.label = QStringLiteral("Autre requête");
    model.setEntries({bold, plain});

    TraitementListItemRenderer renderer;
    QStyleOptionViewItem option; // one option for both rows, as a view reuses it
    renderer.initStyleOption(&option, model.index(0, 0));
    EXPECT_TRUE(option.font.bold());
    // The option still holds the bold font of row 0, so this fails if the renderer only ever
    // switches bold on.
    renderer.initStyleOption(&option, model.index(1, 0));
    EXPECT_FALSE(option.font.bold());
    EXPECT_EQ(option.decorationSize, QSize(32, 32));

    // The rectangle is deliberately low, 10 pixels, so the hint has to come from the renderer's
    // own minimum.
    option.rect = QRect(0, 0, 300, 10);
    EXPECT_GE(renderer.sizeHint(option, model.index(0, 0)).height(), TraitementListItemRenderer::RowHeight);

    // Nothing is compared after painting: the step shows that paint() runs on an option that has
    // no widget.
    QImage canvas(300, 56, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    option.rect = canvas.rect();
    renderer.paint(&painter, option, model.index(0, 0));
}
