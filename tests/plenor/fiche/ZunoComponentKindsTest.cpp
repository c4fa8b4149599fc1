#include "platform/amf/Ptr.h"
#include "plenor/fiche/ZunoComponentKinds.h"

#include "frontal/remotevalues/Serveur_Fiche_Donnee.h"
#include "frontal/remotevalues/Serveur_Propriete.h"
#include "plenor/fiche/IZunoComponent.h"
#include "plenor/fiche/ZunoReadOnlyField.h"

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

// Every kind makes its own class once built, and until then a read-only
// field that still shows the value.
TEST_P(ComponentKinds, MakesTheClassOfTheKindOrTheReadOnlyStandIn)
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
    auto *standIn = dynamic_cast<ZunoReadOnlyField *>(field.get());
    if (kind->make) {
        EXPECT_STREQ(field->widget()->metaObject()->className(), c.className);
        EXPECT_EQ(standIn, nullptr);
        return;
    }
    ASSERT_NE(standIn, nullptr);
    EXPECT_EQ(standIn->kindName(), QString::fromLatin1(c.className));

    auto properties = amf::make<Serveur_Propriete>();
    properties->visible = true;
    properties->libelle = QStringLiteral("Ville");
    field->setProperties(properties);
    auto value = amf::make<Serveur_Fiche_Donnee>();
    value->valeur = QStringLiteral("Lyon");
    field->setDonnee(value);
    EXPECT_TRUE(standIn->text().contains(QStringLiteral("Lyon")));
    EXPECT_FALSE(field->isModified());
    EXPECT_EQ(field->getServerEvent(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Table, ComponentKinds, ::testing::ValuesIn(kindCases));

TEST(ComponentKinds, EveryKindNamesAClassOnce)
{
    QStringList names;
    for (const ZunoComponentKinds::Kind &kind : ZunoComponentKinds::kinds())
        names << QString::fromLatin1(kind.className);
    EXPECT_EQ(names.size(), 14);
    EXPECT_EQ(names.removeDuplicates(), 0);
}

} // namespace
