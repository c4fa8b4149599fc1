/*
 * Checks how a component's object, type and extended properties select the field class made for
 * it. A parameterised test takes the rows of one table through kindFor() and create(), and where a
 * class is expected it also compares the name the finished widget reports. A separate test checks
 * the list of kinds itself for its size and for repeated names.
 */
#include "plenor/fiche/ZunoComponentKinds.h"

#include "plenor/fiche/IZunoComponent.h"

#include <QWidget>

#include <gtest/gtest.h>
#include <memory>

namespace {

struct KindCase
{
    const char *objet;
    const char *type;
    QStringList extended;
    // Null: the component gives no field.
    const char *className;
};

// The rows pin down the matching rules. Types ignore case, objects do not: "textbox" gives no
// field. Extended entries are split at commas, so "x,signature" makes a signature button, but
// "Capture" is not "capture". With "signature,capture" the picture button wins although signature
// comes first.
const KindCase kindCases[] = {
    {"TextBox", "System.DateTime", {}, "ZunoDate"},
    {"TextBox", "SYSTEM.DATETIME", {}, "ZunoDate"},
    {"TextBox", "system.time", {}, "ZunoTime"},
    {"TextBox", "System.String", {}, "ZunoTextBoxIOS"},
    {"TextBox", "System.Decimal", {}, "ZunoTextBoxIOS"},
    {"TextBox", "", {}, "ZunoTextBoxIOS"},
    {"Button", "", {"capture"}, "ZunoPictureButton"},
    {"Button", "", {"signature,capture"}, "ZunoPictureButton"},
    {"Button", "", {"", "x,signature"}, "ZunoSignatureButton"},
    {"Button", "", {"Capture"}, "ZunoButton"},
    {"Button", "", {"OK"}, "ZunoButton"},
    {"Label", "", {}, "ZunoLabel"},
    {"Title", "", {"groupe"}, "ZunoTitle"},
    {"RichTextBox", "", {}, "ZunoRichTextBox"},
    {"ListBox", "", {}, "ZunoList"},
    {"ComboBox", "", {}, "ZunoComboBox"},
    {"RadioButton", "", {}, "ZunoRadioGroup"},
    {"CheckBox", "", {}, "ZunoCheckBox"},
    {"Color", "", {}, "ZunoColorChooser"},
    {"Grid", "", {}, nullptr},
    {"textbox", "", {}, nullptr},
    {"", "", {}, nullptr},
};

class ComponentKinds : public ::testing::TestWithParam<KindCase>
{};

// Every kind makes its own class.
TEST_P(ComponentKinds, MakesTheClassOfTheKind)
{
    const KindCase &c = GetParam();
    const ZunoComponentSpec spec{QString::fromLatin1(c.objet), QString::fromLatin1(c.type), c.extended};
    const ZunoComponentKinds::Kind *kind = ZunoComponentKinds::kindFor(spec);
    if (!c.className) {
        EXPECT_EQ(kind, nullptr);
        EXPECT_EQ(ZunoComponentKinds::create(spec, nullptr), nullptr);
        return;
    }
    ASSERT_NE(kind, nullptr);
    EXPECT_STREQ(kind->className, c.className);

    std::unique_ptr<IZunoComponent> field(ZunoComponentKinds::create(spec, nullptr));
    ASSERT_NE(field, nullptr);
    ASSERT_NE(field->widget(), nullptr);
    // The name comes from Qt's meta object, so a field class lacking Q_OBJECT would report its
    // base class and fail here.
    EXPECT_STREQ(field->widget()->metaObject()->className(), c.className);
}

INSTANTIATE_TEST_SUITE_P(Table, ComponentKinds, ::testing::ValuesIn(kindCases));

TEST(ComponentKinds, EveryKindNamesAClassOnce)
{
    QStringList names;
    for (const ZunoComponentKinds::Kind &kind : ZunoComponentKinds::kinds())
        names << QString::fromLatin1(kind.className);
    // The 14 distinct class names in kindCases. A new kind needs this number raised and a row of
    // its own.
    EXPECT_EQ(names.size(), 14);
    // removeDuplicates() returns how many entries it took out, so 0 means that no name occurs
    // twice.
    EXPECT_EQ(names.removeDuplicates(), 0);
}

} // namespace
