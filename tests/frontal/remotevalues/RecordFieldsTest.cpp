// Every protocol record, field by field, against the record tables: each
// field's wire name and type, and what the constructor leaves in
// it, for both edition variants of every record (and Plenor). Also that each
// edition's alias table registers exactly its own 27 variants and Plenor.
#include "platform/amf/Ptr.h"
#include "TrelmoMobiliteConstants.h"
#include "frontal/RemoteClassRegistry.h"
#include "frontal/remotevalues/plenor2/Plenor.h"
#include "frontal/remotevaluesSaaS/Client_Composant_Evenement_SaaS.h"
#include "frontal/remotevaluesSaaS/Client_Connexion_SaaS.h"
#include "frontal/remotevaluesSaaS/Client_Enregistrement_Grid_SaaS.h"
#include "frontal/remotevaluesSaaS/Client_Fiche_Config_SaaS.h"
#include "frontal/remotevaluesSaaS/Client_Fiche_Evenement_SaaS.h"
#include "frontal/remotevaluesSaaS/Client_Suivi_Config_SaaS.h"
#include "frontal/remotevaluesSaaS/Client_Suivi_Traitement_SaaS.h"
#include "frontal/remotevaluesSaaS/Pair_SaaS.h"
#include "frontal/remotevaluesSaaS/Serveur_Command_Content_SaaS.h"
#include "frontal/remotevaluesSaaS/Serveur_Composant_SaaS.h"
#include "frontal/remotevaluesSaaS/Serveur_Connexion_Result_SaaS.h"
#include "frontal/remotevaluesSaaS/Serveur_Fiche_Content_SaaS.h"
#include "frontal/remotevaluesSaaS/Serveur_Fiche_Donnee_SaaS.h"
#include "frontal/remotevaluesSaaS/Serveur_Fiche_Structure_SaaS.h"
#include "frontal/remotevaluesSaaS/Serveur_Menu_Result_SaaS.h"
#include "frontal/remotevaluesSaaS/Serveur_Menu_SaaS.h"
#include "frontal/remotevaluesSaaS/Serveur_Propriete_SaaS.h"
#include "frontal/remotevaluesSaaS/Serveur_Reponse_SaaS.h"
#include "frontal/remotevaluesSaaS/Serveur_Selection_Multiple_Config_SaaS.h"
#include "frontal/remotevaluesSaaS/Serveur_Selection_Multiple_SaaS.h"
#include "frontal/remotevaluesSaaS/Serveur_Selection_Multiple_Structure_SaaS.h"
#include "frontal/remotevaluesSaaS/Serveur_Suivi_Content_SaaS.h"
#include "frontal/remotevaluesSaaS/Serveur_Suivi_Modele_SaaS.h"
#include "frontal/remotevaluesSaaS/Serveur_Suivi_Structure_SaaS.h"
#include "frontal/remotevaluesSaaS/Serveur_TRIMM_Item_SaaS.h"
#include "frontal/remotevaluesSaaS/Serveur_TRIMM_SaaS.h"
#include "frontal/remotevaluesSaaS/User_SaaS.h"
#include "frontal/remotevaluesV14/Client_Composant_Evenement_V14.h"
#include "frontal/remotevaluesV14/Client_Connexion_V14.h"
#include "frontal/remotevaluesV14/Client_Enregistrement_Grid_V14.h"
#include "frontal/remotevaluesV14/Client_Fiche_Config_V14.h"
#include "frontal/remotevaluesV14/Client_Fiche_Evenement_V14.h"
#include "frontal/remotevaluesV14/Client_Suivi_Config_V14.h"
#include "frontal/remotevaluesV14/Client_Suivi_Traitement_V14.h"
#include "frontal/remotevaluesV14/Pair_V14.h"
#include "frontal/remotevaluesV14/Serveur_Command_Content_V14.h"
#include "frontal/remotevaluesV14/Serveur_Composant_V14.h"
#include "frontal/remotevaluesV14/Serveur_Connexion_Result_V14.h"
#include "frontal/remotevaluesV14/Serveur_Fiche_Content_V14.h"
#include "frontal/remotevaluesV14/Serveur_Fiche_Donnee_V14.h"
#include "frontal/remotevaluesV14/Serveur_Fiche_Structure_V14.h"
#include "frontal/remotevaluesV14/Serveur_Menu_Result_V14.h"
#include "frontal/remotevaluesV14/Serveur_Menu_V14.h"
#include "frontal/remotevaluesV14/Serveur_Propriete_V14.h"
#include "frontal/remotevaluesV14/Serveur_Reponse_V14.h"
#include "frontal/remotevaluesV14/Serveur_Selection_Multiple_Config_V14.h"
#include "frontal/remotevaluesV14/Serveur_Selection_Multiple_Structure_V14.h"
#include "frontal/remotevaluesV14/Serveur_Selection_Multiple_V14.h"
#include "frontal/remotevaluesV14/Serveur_Suivi_Content_V14.h"
#include "frontal/remotevaluesV14/Serveur_Suivi_Modele_V14.h"
#include "frontal/remotevaluesV14/Serveur_Suivi_Structure_V14.h"
#include "frontal/remotevaluesV14/Serveur_TRIMM_Item_V14.h"
#include "frontal/remotevaluesV14/Serveur_TRIMM_V14.h"
#include "frontal/remotevaluesV14/User_V14.h"

#include <gtest/gtest.h>

#include <QSet>

#include <cmath>
#include <functional>
#include <typeindex>

namespace {

// Field kinds of the records' type table: t text, i 32-bit integer, r real,
// b Boolean, c collection (typed or not), y byte array, o a nested record
// (a variant's own member, or Plenor).
struct RecordTable
{
    // Entries are split at single spaces, so a literal that continues on the next source line must
    // end with a space. Without it "admin:b" and "admclt:b" would fuse, kinds() would read just
    // "admin" with 'b', and admclt would vanish from the expectation.
    const char *fields; // "name:kind ..." of the base record
    const char *v14 = ""; // what the _V14 variant adds
    const char *saas = ""; // what the _SaaS variant adds
    // Defaults other than the type's value: "name=''" (the empty text),
    // "name='E'", "name=[]" (a new empty collection).
    const char *defaults = "";
};

// The records and their defaults, one line per base record.
const QHash<QString, RecordTable> &recordTables()
{
    // Built on the first call and kept for the whole run. The keys must match the base names that
    // TRELMO_FAMILIES turns into text, since the field test looks its row up by that name. A field
    // whose kind differs between editions belongs in the variant columns: User's cluster is an
    // integer in V14 and a text in SaaS.
    static const QHash<QString, RecordTable> table{
        {"User",
         {"userId:t sessionId:t userDb:t skProg:t userName:t langue:t numClient:t consultation:b admin:b "
          "admclt:b societe:t version:t customClusterConfig:b",
          "cluster:i", "appServerHost:t appServerPort:t appServerName:t cluster:t"}},
        {"Client_Connexion",
         {"login:t password:t numeroVisuelClient:t crcMenu:t profileStrings:t version:t type:t browser:t os:t "
          "screen:t plateforme:t"}},
        {"Serveur_Connexion_Result",
         {"profileStrings:c labelsDynamiques:c modelesClient:c commandes:c graphData:t", "utilisateur:o menu:o",
          "utilisateur:o menu:o"}},
        {"Serveur_Menu_Result", {"crc:t menus:c"}},
        {"Serveur_Menu",
         {"MenuId:i MenParent:i MenTitre:t MenType:t MenProg:t MenChrono:t MenRqtCle:t MenParam:t MenIco:t "
          "MenButton:t MenSub:t MenCheck:t MenLigne:i"}},
        {"Pair", {"type:t cle:t valeur:t"}},
        {"Serveur_Command_Content",
         {"type:t fenProg:t fenMod:t fenEtat:t fenRecId:t fenTypeDoc:t mesType:t mesTitre:t mesContenu:t "
          "mesCallbackButtons:i mesListPair:t exeCle:t sprog:t"}},
        {"Serveur_Reponse",
         {"notifications:c commandes:c pairs:c", "ficheContent:o suiviContent:o", "ficheContent:o suiviContent:o"}},
        {"Client_Suivi_Config",
         {"sType:t sProg:t sMod:t sCles:t sLstCles:t sSuiviFrom:t restrict:t maxRows:r sRowId:t sDirection:t "
          "sParametres:t crcStructure:t crcTrimm:t crcRequete:t"}},
        {"Serveur_Suivi_Content",
         {"titre:t programme:t modeleDefaut:t type:t rechercheId:t libelleRequete:t programmeRecherche:t "
          "donnees:c crcStructure:t crcTrimm:t crcRequetes:t requetes:c modelesSaisie:c etats:c commandes:c "
          "colonnesDyna:c",
          "modele:o trimm:o", "modele:o trimm:o"}},
        {"Serveur_Suivi_Modele",
         {"modeleId:t titre:t champs:t restrictionLabel:t restrictionColonne:t langue:i coloneEtat:b table:t "
          "crc:t modeListe:t height:i rechProg:t rechModele:t enfantProg:t structure:c"}},
        {"Serveur_Suivi_Structure", {"libelle:t nom:t width:i visible:b isNumeric:b type:t format:t"}},
        {"Client_Suivi_Traitement",
         {"type:t valeur:t suiviProg:t suiviModel:t dateSuivi:t etat:t cleExec:t enregistrements:c", "evenements:o",
          "evenements:o", "enregistrements=[]"}},
        {"Client_Enregistrement_Grid", {"mode:t recid:t cle:t ligne:r"}},
        {"Serveur_TRIMM",
         {"traitements:c traitementsMenu:c f2:c impressions:c menus:c modeles:c traitementsContextuels:c"}},
        {"Serveur_TRIMM_Item",
         {"type:t libelle:t cle:t ordre:i programme:t condition:t messageOuverture:t messageFermeture:t icon:t "
          "noInterface:b favorite:b"}},
        {"Client_Fiche_Config",
         {"programme:t modele:t recid:t etat:t suivi:t crcStructure:t crcTrimm:t dateSuivi:t noInterface:b", "", "",
          "crcStructure='' crcTrimm=''"}},
        {"Serveur_Fiche_Content",
         {"programme:t modele:t width:i height:i titre:t contexteHerite:b volatil:b parentRecId:t bloque:b "
          "nextComp:t reloadParentFiche:b infoComp:c proprietes:c donnees:c donneesGrid:c crcStructure:t "
          "crcTrimm:t shortcuts:t etatTrt:t",
          "structure:o trimm:o", "structure:o trimm:o"}},
        {"Serveur_Fiche_Structure", {"composants:c plenor:o"}},
        {"Serveur_Composant",
         {"champ:t champNom:t objet:t type:t crc:i x:i y:i width:i height:i serveur:b"}},
        {"Serveur_Propriete",
         {"champ:t backColor:t foreColor:t libelle:t valeur:t initialValue:t visible:b actif:b toolTip:t format:t "
          "proprietesEtendues:t modified:b shortcuts:t"}},
        {"Serveur_Fiche_Donnee", {"champ:t valeur:t tag:t"}},
        {"Client_Fiche_Evenement",
         {"sProg:t sMod:t recid:t letat:t suiviSourceProgramme:t suiviSourceModele:t isRechValid:b composants:c", "",
          "", "sProg='' sMod='' recid='' letat='' composants=[]"}},
        {"Client_Composant_Evenement",
         {"champ:t valeur:t selectionRecId:t enregRecId:t evenement:t type:t byteArray:y", "", "", "type='E'"}},
        {"Serveur_Selection_Multiple_Config",
         {"fromProg:t fromMod:t fromRecId:t fromEtat:t fromChamp:t mode:t suiviOrigine:t parametres:t tri:t "
          "restriction:t comboSv:t valeur:t valeurSans:t"}},
        {"Serveur_Selection_Multiple", {"donnees:c commandes:c", "structure:o", "structure:o"}},
        {"Serveur_Selection_Multiple_Structure",
         {"type:t titre:t colonnes:t criteres:t paginee:b restrictionType:t valeur:t valeurSans:t"}},
        {"Plenor", {"conditions:c sourcesDonnees:c declencheurs:c listesJeuxProprietes:c jeuxProprietes:c"}},
    };
    return table;
}

// Turns "crc:t menus:c" into {crc: 't', menus: 'c'}. An empty text gives an empty hash, which is
// how a variant without additions is written. A name given twice keeps its last kind and counts
// once.
QHash<QString, QChar> kinds(const char *text)
{
    QHash<QString, QChar> out;
    for (const QString &item : QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const qsizetype colon = item.indexOf(QLatin1Char(':'));
        // Just the one character after the colon is read as the kind, so an entry must have at
        // least one there.
        out.insert(item.left(colon), item.at(colon + 1));
    }
    return out;
}

// Turns "type='E' composants=[]" into {type: 'E', composants: []}, with the quotes kept in the
// value. They let checkField tell an expected empty text ('') from a field with no entry, whose
// lookup gives an empty string. A default cannot contain a space, as the list is split at spaces.
QHash<QString, QString> defaults(const char *text)
{
    QHash<QString, QString> out;
    for (const QString &item : QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const qsizetype eq = item.indexOf(QLatin1Char('='));
        out.insert(item.left(eq), item.mid(eq + 1));
    }
    return out;
}

// One class of a family: its base record's name, and how to make it.
struct RecordClass
{
    // Also the key into recordTables().
    QString base;
    QString family; // "V14", "SaaS" or "" for Plenor
    // Makes a new record on each call, so that checks which change a record do not affect one
    // another.
    std::function<amf::RecordPtr()> make;
    // The concrete class, compared with what the registry creates for the alias. std::type_index
    // has no default constructor, so an initialiser has to give all four members.
    std::type_index type;
};

// Expands to two list elements, the V14 and the SaaS class of one base name: Pair gives Pair_V14
// and Pair_SaaS, both with the base "Pair". The names are pasted together, so both variant headers
// must be included above.
#define TRELMO_FAMILIES(Record)                                                                                   \
    RecordClass{#Record, "V14", [] { return amf::RecordPtr(amf::make<Record##_V14>()); },                 \
                std::type_index(typeid(Record##_V14))},                                                           \
        RecordClass                                                                                               \
    {                                                                                                             \
        #Record, "SaaS", [] { return amf::RecordPtr(amf::make<Record##_SaaS>()); },                       \
            std::type_index(typeid(Record##_SaaS))                                                                \
    }

// The classes that the tests below run through: 27 base names in two variants, plus Plenor, so 55
// in all. A new record needs a line here as well as a row in recordTables().
const QList<RecordClass> &recordClasses()
{
    // A local static is built at first use, so the list is ready even when it is asked for while
    // other globals are still being initialised.
    static const QList<RecordClass> classes{
        TRELMO_FAMILIES(User),
        TRELMO_FAMILIES(Client_Connexion),
        TRELMO_FAMILIES(Serveur_Connexion_Result),
        TRELMO_FAMILIES(Serveur_Menu_Result),
        TRELMO_FAMILIES(Serveur_Menu),
        TRELMO_FAMILIES(Pair),
        TRELMO_FAMILIES(Serveur_Command_Content),
        TRELMO_FAMILIES(Serveur_Reponse),
        TRELMO_FAMILIES(Client_Suivi_Config),
        TRELMO_FAMILIES(Serveur_Suivi_Content),
        TRELMO_FAMILIES(Serveur_Suivi_Modele),
        TRELMO_FAMILIES(Serveur_Suivi_Structure),
        TRELMO_FAMILIES(Client_Suivi_Traitement),
        TRELMO_FAMILIES(Client_Enregistrement_Grid),
        TRELMO_FAMILIES(Serveur_TRIMM),
        TRELMO_FAMILIES(Serveur_TRIMM_Item),
        TRELMO_FAMILIES(Client_Fiche_Config),
        TRELMO_FAMILIES(Client_Fiche_Evenement),
        TRELMO_FAMILIES(Client_Composant_Evenement),
        TRELMO_FAMILIES(Serveur_Fiche_Content),
        TRELMO_FAMILIES(Serveur_Fiche_Structure),
        TRELMO_FAMILIES(Serveur_Composant),
        TRELMO_FAMILIES(Serveur_Propriete),
        TRELMO_FAMILIES(Serveur_Fiche_Donnee),
        TRELMO_FAMILIES(Serveur_Selection_Multiple_Config),
        TRELMO_FAMILIES(Serveur_Selection_Multiple),
        TRELMO_FAMILIES(Serveur_Selection_Multiple_Structure),
        RecordClass{"Plenor", "", [] { return amf::RecordPtr(amf::make<Plenor>()); },
                    std::type_index(typeid(Plenor))},
    };
    return classes;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RecordClass. Without it a failing parameter would be printed as raw bytes. Plenor has no family
// and prints as "Plenor_".
void PrintTo(const RecordClass &c, std::ostream *os)
{
    *os << (c.base + QLatin1Char('_') + c.family).toStdString();
}

// Holds no state; the parameter is the class under test, and the records are made inside the test.
class RecordFields : public ::testing::TestWithParam<RecordClass>
{};

// What the constructor leaves in one field of a kind, and that the field
// takes values of its kind only.
void checkField(const std::function<amf::RecordPtr()> &make, const amf::Field &field, QChar kind,
                const QString &expectedDefault)
{
    // A record of its own for this field: the checks further down write into it, and a shared one
    // would show those values as defaults of later fields.
    const amf::RecordPtr record = make();
    // Adds the field and its kind, such as "crc:t", to a failure message, since the same lines run
    // for all fields.
    SCOPED_TRACE(qPrintable(field.name + QLatin1Char(':') + kind));
    const amf::Value initial = field.get(*record);
    // Must come before the test for a leading quote, which '' would also pass. That branch
    // compares texts alone, and QString holds a null text equal to an empty one, so an absent text
    // would go through there. Here the value has to be a string as well.
    if (expectedDefault == QLatin1String("''")) {
        EXPECT_TRUE(initial.isString() && initial.toString().isEmpty()) << int(initial.type());
    } else if (expectedDefault.startsWith(QLatin1Char('\''))) {
        // Strips the two quotes: 'E' has three characters, so mid(1, 1) leaves E.
        EXPECT_EQ(initial.toString(), expectedDefault.mid(1, expectedDefault.size() - 2));
    } else if (expectedDefault == QLatin1String("[]")) {
        // A failure here leaves checkField but not the calling test, which goes on with its next
        // field. It also protects the dereference on the next line.
        ASSERT_TRUE(initial.isArray());
        EXPECT_TRUE(initial.toArray()->dense.isEmpty());
        // A new collection of the record's own.
        EXPECT_NE(field.get(*make()).toArray(), initial.toArray());
    } else {
        // Reached when the table names no special default, because the lookup then gave an empty
        // string that matches none of the branches above.
        switch (kind.toLatin1()) {
        case 'i':
            // The type is checked along with the value, so a zero held as a real, or a null, does
            // not pass for an integer.
            EXPECT_TRUE(initial.isInteger() && initial.toInt() == 0) << int(initial.type());
            break;
        case 'r':
            // An unset real is not-a-number. NaN differs even from itself, so it takes std::isnan
            // and not a comparison.
            EXPECT_TRUE(initial.isDouble() && std::isnan(initial.toDouble())) << int(initial.type());
            break;
        case 'b':
            EXPECT_TRUE(initial.isBool() && !initial.toBool()) << int(initial.type());
            break;
        default: // absent text, collection, byte array or member
            EXPECT_TRUE(initial.isNull()) << int(initial.type());
        }
    }

    // The same record under another name, not a copy. The default was read into initial before
    // this point, so writing is now harmless.
    const amf::RecordPtr probe = record;
    switch (kind.toLatin1()) {
    case 't':
        EXPECT_TRUE(field.set(*probe, amf::Value(QStringLiteral("x"))));
        EXPECT_EQ(field.get(*probe).toString(), QStringLiteral("x"));
        // Refused, not converted to the text "1": set() answers false for a value of another kind.
        EXPECT_FALSE(field.set(*probe, amf::Value(1)));
        break;
    case 'i':
        EXPECT_TRUE(field.set(*probe, amf::Value(-7)));
        // The type is asked again after the write, since a field that kept -7 as a real could
        // still pass the comparison of the number.
        EXPECT_TRUE(field.get(*probe).isInteger());
        EXPECT_EQ(field.get(*probe).toInt(), -7);
        EXPECT_FALSE(field.set(*probe, amf::Value(QStringLiteral("x"))));
        break;
    case 'r':
        EXPECT_TRUE(field.set(*probe, amf::Value(2.5)));
        EXPECT_TRUE(field.get(*probe).isDouble());
        // Exact equality is sound here, because 2.5 has an exact binary form.
        EXPECT_EQ(field.get(*probe).toDouble(), 2.5);
        EXPECT_FALSE(field.set(*probe, amf::Value(QStringLiteral("x"))));
        break;
    case 'b':
        EXPECT_TRUE(field.set(*probe, amf::Value(true)));
        EXPECT_TRUE(field.get(*probe).toBool());
        // A number does not stand in for a Boolean, not even 1.
        EXPECT_FALSE(field.set(*probe, amf::Value(1)));
        break;
    case 'c': {
        const amf::ArrayPtr list = amf::makeList();
        EXPECT_TRUE(field.set(*probe, amf::Value(list)));
        // Compares the pointers: the field must hand back the very list it was given, not an equal
        // copy.
        EXPECT_EQ(field.get(*probe).toArray(), list);
        EXPECT_FALSE(field.set(*probe, amf::Value(QStringLiteral("x"))));
        break;
    }
    case 'y':
        // The length is passed explicitly, so the bytes are taken by count and not up to a
        // terminating zero.
        EXPECT_TRUE(field.set(*probe, amf::Value(QByteArray("\x01\x02", 2))));
        EXPECT_EQ(field.get(*probe).toByteArray(), QByteArray("\x01\x02", 2));
        EXPECT_FALSE(field.set(*probe, amf::Value(QStringLiteral("x"))));
        break;
    case 'o':
        // Just refusals are checked for a nested record. The class a member accepts differs from
        // field to field, and the table does not carry it.
        EXPECT_FALSE(field.set(*probe, amf::Value(QStringLiteral("x"))));
        EXPECT_FALSE(field.set(*probe, amf::Value(amf::makeList())));
        break;
    default:
        // A mistyped letter in recordTables() ends up here. The switch above has by then already
        // checked the field for null, as its default case.
        ADD_FAILURE() << "unknown kind";
    }
}

// Merges the base row with the additions of the variant, then compares in both directions: a field
// the record declares must be in the table, and a field of the table must be declared.
TEST_P(RecordFields, AreThoseOfTheRecordTablesWithTheirTypesAndDefaults)
{
    const RecordClass &c = GetParam();
    // value() would answer an unknown name with a default-made row instead of failing, so a
    // missing row has to stop the test here.
    ASSERT_TRUE(recordTables().contains(c.base));
    // value() returns a copy; binding it to a const reference keeps that copy alive to the end of
    // the test.
    const RecordTable &table = recordTables().value(c.base);
    QHash<QString, QChar> expected = kinds(table.fields);
    const qsizetype baseCount = expected.size();
    // Anything that is not V14 takes the SaaS column. Plenor goes that way too, and adds nothing
    // because its row leaves the column empty.
    const auto added = kinds(c.family == QLatin1String("V14") ? table.v14 : table.saas);
    for (auto it = added.cbegin(); it != added.cend(); ++it)
        expected.insert(it.key(), it.value());
    // Inserting an existing name replaces it and does not grow the hash, so a name in both columns
    // makes the sum too large. For User the base has 13 fields: V14 adds 1 and must reach 14, SaaS
    // adds 4 and must reach 17.
    ASSERT_EQ(expected.size(), baseCount + added.size()) << "a variant redeclares a base field";
    const QHash<QString, QString> nonTypeDefaults = defaults(table.defaults);

    // Serves to walk the field list; the values are checked on the separate records that
    // checkField makes.
    const amf::RecordPtr record = c.make();
    QSet<QString> seen;
    for (const amf::Field &field : record->fields().fields()) {
        EXPECT_FALSE(seen.contains(field.name)) << "declared twice: " << qPrintable(field.name);
        seen.insert(field.name);
        // Stops the test, since an unknown name has no kind to check against.
        ASSERT_TRUE(expected.contains(field.name)) << "not in the record table: " << qPrintable(field.name);
        // Passes the maker and not the record, so that checkField can start from an untouched one.
        // A field without an entry in the defaults gets an empty string, which selects the default
        // of its kind.
        checkField(c.make, field, expected.value(field.name), nonTypeDefaults.value(field.name));
    }
    // The other direction: names the table expects that the record never declared.
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        EXPECT_TRUE(seen.contains(it.key())) << "missing: " << qPrintable(it.key());
}

INSTANTIATE_TEST_SUITE_P(AllRecords, RecordFields, ::testing::ValuesIn(recordClasses()),
                         [](const ::testing::TestParamInfo<RecordClass> &info) {
                             // GoogleTest accepts just letters, digits and underscores in these
                             // names and wants them unique. Base and family together satisfy both,
                             // as in "Pair_V14" and "Pair_SaaS".
                             return (info.param.base + QLatin1Char('_') + info.param.family).toStdString();
                         });

// Fills a separate registry for each of three editions and checks it in both directions, class to
// alias and alias to class. The last part then checks the registry that the running build uses.
TEST(RecordAliasTables, EachEditionRegistersExactlyItsOwnVariantsAndPlenor)
{
    for (const QString &edition : {TrelmoMobiliteConstants::VERSION_V14(), TrelmoMobiliteConstants::VERSION_SAAS(),
                                   TrelmoMobiliteConstants::VERSION_LOCALE()}) {
        SCOPED_TRACE(qPrintable(edition));
        // The local edition is expected to register the SaaS variants, like the SaaS edition
        // itself.
        const QString family = edition == TrelmoMobiliteConstants::VERSION_V14() ? QStringLiteral("V14")
                                                                                 : QStringLiteral("SaaS");
        // New for each edition, so that the aliases of one do not show up in the next.
        amf::ClassRegistry registry;
        RemoteClassRegistry::registerRemoteClasses(registry, edition);
        QSet<QString> aliases;
        int own = 0;
        for (const RecordClass &c : recordClasses()) {
            SCOPED_TRACE(qPrintable(c.base + QLatin1Char('_') + c.family));
            const amf::RecordPtr record = c.make();
            const QString alias = registry.aliasOf(*record);
            // A class of the other family must have no alias at all. Plenor has an empty family,
            // so it passes this test and is checked as a member of each edition.
            if (!c.family.isEmpty() && c.family != family) {
                EXPECT_TRUE(alias.isEmpty()) << qPrintable(alias);
                continue;
            }
            ++own;
            // Ends the whole test on failure; an empty alias would make the steps below
            // meaningless.
            ASSERT_FALSE(alias.isEmpty());
            // An alias shared by two classes could be decoded to one of them at most.
            EXPECT_FALSE(aliases.contains(alias)) << "alias given twice: " << qPrintable(alias);
            aliases.insert(alias);
            // Decoding the alias makes an instance of that very class.
            const amf::RecordPtr made = registry.create(alias);
            ASSERT_TRUE(made);
            // typeid is applied to the object and not to the pointer, so it gives the class
            // actually made and not the base type of the pointer.
            EXPECT_TRUE(std::type_index(typeid(*made)) == c.type);
        }
        // 27 variants of the edition's family and Plenor. The number has to follow when a record
        // is added to recordClasses().
        EXPECT_EQ(own, 28);
    }
    // The build's registry is its edition's table.
    const amf::ClassRegistry &build = RemoteClassRegistry::instance();
    for (const RecordClass &c : recordClasses()) {
        // The second half compares two yes/no answers. In a V14 build a V14 class gives true ==
        // true and a SaaS class false == true; in the other build the SaaS class gives false ==
        // false and is the one that counts.
        const bool own = c.family.isEmpty()
            || (c.family == QLatin1String("V14")) == TrelmoMobiliteConstants::isV14Family();
        // Checks both outcomes at once: a class of the build must have an alias, and one of the
        // other family must not.
        EXPECT_EQ(!build.aliasOf(*c.make()).isEmpty(), own) << qPrintable(c.base + QLatin1Char('_') + c.family);
    }
}

} // namespace
