/*
 * Checks how the records behave in code that uses them: what a new one holds, how constructor
 * arguments reach its members, how nested records are set, what copying shares, and which changes
 * are announced. Records mostly come from RemoteObjectFactory, and the expected family suffix
 * follows the edition of the build. The nested-record tests run one body over a table of
 * accessors, filling records with seeded values and comparing them field by field. The remaining
 * tests write members directly or through setters and look at the result.
 */
#include "platform/amf/Ptr.h"
#include "TrelmoMobiliteConstants.h"
#include "frontal/RemoteClassRegistry.h"
#include "frontal/RemoteObjectFactory.h"
#include "frontal/remotevalues/Client_Composant_Evenement.h"
#include "frontal/remotevalues/Client_Fiche_Config.h"
#include "frontal/remotevalues/Client_Fiche_Evenement.h"
#include "frontal/remotevalues/Client_Suivi_Config.h"
#include "frontal/remotevalues/Client_Suivi_Traitement.h"
#include "frontal/remotevalues/Pair.h"
#include "frontal/remotevalues/Serveur_Connexion_Result.h"
#include "frontal/remotevalues/Serveur_Fiche_Content.h"
#include "frontal/remotevalues/Serveur_Fiche_Structure.h"
#include "frontal/remotevalues/Serveur_Menu_Result.h"
#include "frontal/remotevalues/Serveur_Reponse.h"
#include "frontal/remotevalues/Serveur_Selection_Multiple.h"
#include "frontal/remotevalues/Serveur_Selection_Multiple_Structure.h"
#include "frontal/remotevalues/Serveur_Suivi_Content.h"
#include "frontal/remotevalues/Serveur_Suivi_Modele.h"
#include "frontal/remotevalues/Serveur_Suivi_Structure.h"
#include "frontal/remotevalues/Serveur_TRIMM.h"
#include "frontal/remotevalues/Serveur_TRIMM_Item.h"
#include "frontal/remotevalues/User.h"
#include "frontal/remotevalues/plenor2/Plenor.h"
#include "frontal/remotevaluesSaaS/Client_Fiche_Config_SaaS.h"
#include "frontal/remotevaluesSaaS/Pair_SaaS.h"
#include "frontal/remotevaluesSaaS/Serveur_Connexion_Result_SaaS.h"
#include "frontal/remotevaluesSaaS/User_SaaS.h"
#include "frontal/remotevaluesV14/Client_Fiche_Config_V14.h"
#include "frontal/remotevaluesV14/Pair_V14.h"
#include "frontal/remotevaluesV14/Serveur_Connexion_Result_V14.h"
#include "frontal/remotevaluesV14/User_V14.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using F = RemoteObjectFactory;

// Absent and empty are two different values in these records, while QString's == treats them as
// equal. So "" passes here, and both a null QString and "a" fail.
bool isEmptyText(const QString &s)
{
    return !s.isNull() && s.isEmpty();
}

// Reads the members directly on records made by the factory. Most texts start out absent; the
// exceptions are checked with isEmptyText.
TEST(RemoteValueDefaults, ClientRequests)
{
    const auto suivi = F::client_suivi_config();
    // "No limit given" is not-a-number and not 0, and has to be tested with std::isnan because NaN
    // equals nothing.
    EXPECT_TRUE(std::isnan(suivi->maxRows));
    for (const QString *text : {&suivi->sType, &suivi->sProg, &suivi->sMod, &suivi->sCles, &suivi->restrict,
                                &suivi->sParametres, &suivi->crcStructure, &suivi->crcTrimm, &suivi->crcRequete})
        EXPECT_TRUE(text->isNull());

    const auto fiche = F::client_fiche_config();
    // These two start as empty texts, unlike the fields of the same name in the request above,
    // which start absent.
    EXPECT_TRUE(isEmptyText(fiche->crcStructure));
    EXPECT_TRUE(isEmptyText(fiche->crcTrimm));
    for (const QString *text : {&fiche->programme, &fiche->modele, &fiche->recid, &fiche->etat, &fiche->suivi,
                                &fiche->dateSuivi})
        EXPECT_TRUE(text->isNull());
    EXPECT_FALSE(fiche->noInterface);

    const auto events = F::client_fiche_evenement();
    for (const QString *text : {&events->sProg, &events->sMod, &events->recid, &events->letat})
        EXPECT_TRUE(isEmptyText(*text));
    EXPECT_TRUE(events->suiviSourceProgramme.isNull());
    EXPECT_FALSE(events->isRechValid);
    // Guards the dereference that follows; the same is done for enregistrements below.
    ASSERT_TRUE(events->composants);
    EXPECT_TRUE(events->composants->dense.isEmpty());
    // Compares pointers: two requests must not share one list, or an entry added to the first
    // would turn up in the second.
    EXPECT_NE(F::client_fiche_evenement()->composants, events->composants);

    EXPECT_EQ(F::client_composant_evenement()->type, QStringLiteral("E"));
    EXPECT_TRUE(F::client_composant_evenement()->byteArray.isNull());

    const auto trt = F::client_suivi_traitement();
    ASSERT_TRUE(trt->enregistrements);
    EXPECT_TRUE(trt->enregistrements->dense.isEmpty());
    EXPECT_NE(F::client_suivi_traitement()->enregistrements, trt->enregistrements);
    EXPECT_TRUE(trt->cleExec.isNull());
    // A nested record is absent until its setter is called.
    EXPECT_FALSE(trt->Evenements());

    const auto pair = F::pair();
    EXPECT_TRUE(pair->type.isNull() && pair->cle.isNull() && pair->valeur.isNull());

    const auto item = F::serveur_trimm_item();
    EXPECT_FALSE(item->favorite);
    EXPECT_FALSE(item->noInterface);
    EXPECT_EQ(item->ordre, 0);
    EXPECT_TRUE(item->libelle().isNull());
}

// One body for the plain class and both variants, so a variant that drops or swaps an argument on
// its way to the base fails here.
template<class Config>
void checkFicheConfigArguments()
{
    // The five texts are all different, so an exchange would show. The third is the state ("M")
    // and the fourth the record id ("12"), although the record's field table lists recid before
    // etat.
    const Config five(QStringLiteral("p.w"), QStringLiteral("MOB"), QStringLiteral("M"), QStringLiteral("12"),
                      QStringLiteral("s.w"));
    EXPECT_EQ(five.programme, QStringLiteral("p.w"));
    EXPECT_EQ(five.modele, QStringLiteral("MOB"));
    EXPECT_EQ(five.etat, QStringLiteral("M"));
    EXPECT_EQ(five.recid, QStringLiteral("12"));
    EXPECT_EQ(five.suivi, QStringLiteral("s.w"));
    // Not passing the last two arguments leaves the empty text, not an absent one.
    EXPECT_TRUE(isEmptyText(five.crcStructure));
    EXPECT_TRUE(isEmptyText(five.crcTrimm));
    EXPECT_TRUE(five.dateSuivi.isNull());

    // With seven arguments the sixth goes to crcStructure and the seventh to crcTrimm.
    const Config seven({}, {}, {}, {}, {}, QStringLiteral("a"), QStringLiteral("b"));
    EXPECT_EQ(seven.crcStructure, QStringLiteral("a"));
    EXPECT_EQ(seven.crcTrimm, QStringLiteral("b"));
}

TEST(RemoteValueConstructors, PassTheirArgumentsOnInEveryFamily)
{
    checkFicheConfigArguments<Client_Fiche_Config>();
    checkFicheConfigArguments<Client_Fiche_Config_V14>();
    checkFicheConfigArguments<Client_Fiche_Config_SaaS>();

    const Pair_V14 v14(QStringLiteral("geolocalisation"), QStringLiteral("geoloc"), QStringLiteral("1|2"));
    const Pair_SaaS saas(QStringLiteral("t"), QStringLiteral("c"));
    EXPECT_EQ(v14.type, QStringLiteral("geolocalisation"));
    EXPECT_EQ(v14.cle, QStringLiteral("geoloc"));
    EXPECT_EQ(v14.valeur, QStringLiteral("1|2"));
    EXPECT_EQ(saas.cle, QStringLiteral("c"));
    // Leaving out the third argument gives an absent text, not an empty one.
    EXPECT_TRUE(saas.valeur.isNull());
}

// Gives every field of a record a value of its own, so that a copy shows.
void fillFields(amf::Record &record, int seed)
{
    // Tried in this order on each field. The list and the Plenor are made anew per call, so two
    // calls with different seeds also leave different collections behind, which a comparison by
    // identity can tell apart.
    const QList<amf::Value> candidates{QString::number(seed), seed, true, amf::makeList(),
                                       QByteArray::number(seed), amf::Value(amf::make<Plenor>())};
    for (const amf::Field &f : record.fields().fields()) {
        for (const amf::Value &v : candidates) {
            // The first value the field accepts stays. Seed 2 gives a text field "2" and an
            // integer field 2, as the integer refuses the text first. A field that refuses all of
            // them keeps what it had.
            if (f.set(record, v))
                break;
        }
    }
}

// The caller chooses the table, so two records of different classes can be compared on the fields
// of their common base. Fields that a variant adds are then left out.
void expectSameFields(const amf::Record &a, const amf::Record &b, const amf::FieldTable &table)
{
    for (const amf::Field &f : table.fields()) {
        const amf::Value va = f.get(a);
        const amf::Value vb = f.get(b);
        // Two NaN values count as the same here, though NaN is not equal to itself; otherwise an
        // unset real would look like a failed copy.
        if (va.isDouble() && vb.isDouble() && std::isnan(va.toDouble()) && std::isnan(vb.toDouble()))
            continue;
        // Scalars by value; collections and nested records by identity.
        EXPECT_TRUE(va == vb) << qPrintable(f.name);
    }
}

QString familySuffix()
{
    return TrelmoMobiliteConstants::isV14Family() ? QStringLiteral("_V14") : QStringLiteral("_SaaS");
}

// Judged by the registered alias. A record without one gives an empty text, which ends with
// neither suffix and so counts as not of the family.
bool isOfFamily(const amf::Record &record)
{
    return RemoteClassRegistry::instance().aliasOf(record).endsWith(familySuffix());
}

// The form content has no factory function: it is reached through an answer.
amf::Ptr<Serveur_Fiche_Content> newFicheContent()
{
    // The answer is dropped on return, and the returned pointer keeps the content alive. What
    // comes back is the record made by the setter, not the plain one passed to it.
    auto reponse = F::serveur_reponse();
    reponse->setFicheContent(amf::make<Serveur_Fiche_Content>());
    return reponse->FicheContent();
}

// One capitalised accessor: how to make its owner (of the family, and a plain
// base record) and how to get and set the member.
struct AccessorCase
{
    // Becomes the test's name, so it may hold just letters, digits and underscores.
    const char *name;
    std::function<amf::RecordPtr()> makeOwner;
    std::function<amf::RecordPtr()> makePlainOwner;
    std::function<amf::RecordPtr(const amf::RecordPtr &)> get;
    std::function<void(const amf::RecordPtr &, const amf::RecordPtr &)> set;
    // Makes the plain base record that is handed to the setter.
    std::function<amf::RecordPtr()> makeGiven;
    // Pointer to the static table() function of the member's base class; it supplies the fields
    // that are compared.
    const amf::FieldTable &(*memberTable)();
};

// Builds one AccessorCase from names: Owner Serveur_Reponse with Accessor FicheContent gives
// "Serveur_Reponse_FicheContent" and calls FicheContent() and setFicheContent(). The static casts
// are not checked at run time, so Member must be the type that accessor really uses.
#define TRELMO_ACCESSOR(Owner, makeFamilyOwner, Accessor, Member)                                       \
    AccessorCase                                                                                        \
    {                                                                                                   \
        #Owner "_" #Accessor, [] { return amf::RecordPtr(makeFamilyOwner()); },                        \
            [] { return amf::RecordPtr(amf::make<Owner>()); },                                  \
            [](const amf::RecordPtr &o) {                                                               \
                return amf::RecordPtr(amf::staticPointerCast<Owner>(o)->Accessor());                  \
            },                                                                                          \
            [](const amf::RecordPtr &o, const amf::RecordPtr &m) {                                      \
                amf::staticPointerCast<Owner>(o)->set##Accessor(amf::staticPointerCast<Member>(m)); \
            },                                                                                          \
            [] { return amf::RecordPtr(amf::make<Member>()); }, &Member::table                  \
    }

// The rows hold functions and not records, so nothing is made by the factory until a test runs.
// Trimm and Structure occur under two owners each; the owner's name in front keeps the test names
// unique.
const AccessorCase accessorCases[] = {
    TRELMO_ACCESSOR(Serveur_Connexion_Result, F::serveur_connexion_result, Utilisateur, User),
    TRELMO_ACCESSOR(Serveur_Connexion_Result, F::serveur_connexion_result, Menu, Serveur_Menu_Result),
    TRELMO_ACCESSOR(Serveur_Reponse, F::serveur_reponse, FicheContent, Serveur_Fiche_Content),
    TRELMO_ACCESSOR(Serveur_Reponse, F::serveur_reponse, SuiviContent, Serveur_Suivi_Content),
    TRELMO_ACCESSOR(Serveur_Suivi_Content, F::serveur_suivi_content, Modele, Serveur_Suivi_Modele),
    TRELMO_ACCESSOR(Serveur_Suivi_Content, F::serveur_suivi_content, Trimm, Serveur_TRIMM),
    TRELMO_ACCESSOR(Serveur_Fiche_Content, newFicheContent, Structure, Serveur_Fiche_Structure),
    TRELMO_ACCESSOR(Serveur_Fiche_Content, newFicheContent, Trimm, Serveur_TRIMM),
    TRELMO_ACCESSOR(Client_Suivi_Traitement, F::client_suivi_traitement, Evenements, Client_Fiche_Evenement),
    TRELMO_ACCESSOR(Serveur_Selection_Multiple, F::serveur_selection_multiple, Structure,
                    Serveur_Selection_Multiple_Structure),
};

class NestedAccessors : public ::testing::TestWithParam<AccessorCase>
{};

// Covers three situations in turn: a first set on an empty owner, a second set on the same owner,
// and a set on an owner that is a plain base record.
TEST_P(NestedAccessors, SetMakesAMemberOfTheFamilyOnceThenOverwritesIt)
{
    const AccessorCase &c = GetParam();
    const amf::RecordPtr owner = c.makeOwner();
    EXPECT_FALSE(c.get(owner));

    const amf::RecordPtr first = c.makeGiven();
    fillFields(*first, 1);
    // The setter gets a plain base record and has to answer with a record of the build's family,
    // filled with the same values.
    c.set(owner, first);
    const amf::RecordPtr member = c.get(owner);
    ASSERT_TRUE(member);
    EXPECT_NE(member, first); // the given record is never stored
    EXPECT_TRUE(isOfFamily(*member)) << qPrintable(RemoteClassRegistry::instance().aliasOf(*member));
    expectSameFields(*member, *first, c.memberTable());

    const amf::RecordPtr second = c.makeGiven();
    fillFields(*second, 2);
    c.set(owner, second);
    // The same object as after the first set: it is overwritten in place, so a pointer taken
    // earlier sees the new values.
    EXPECT_EQ(c.get(owner), member);
    expectSameFields(*member, *second, c.memberTable());
    // The given record is left as it was.
    EXPECT_EQ(first->member(c.memberTable().fields().first().name),
              c.memberTable().fields().first().get(*first));

    const amf::RecordPtr plain = c.makePlainOwner();
    // A plain base record has no such member of its own, so setting one leaves the getter empty.
    c.set(plain, first);
    EXPECT_FALSE(c.get(plain));
}

INSTANTIATE_TEST_SUITE_P(AllAccessors, NestedAccessors, ::testing::ValuesIn(accessorCases),
                         [](const ::testing::TestParamInfo<AccessorCase> &info) {
                             return std::string(info.param.name);
                         });

TEST(RemoteValueCopy, TakesScalarsByValueAndSharesCollectionsAndOwnsItsMembers)
{
    const auto source = F::serveur_suivi_content();
    source->titre = QStringLiteral("Commandes");
    source->donnees = amf::makeList({amf::makeList({QStringLiteral("cell")})});
    auto model = F::serveur_suivi_modele();
    model->modeleId = QStringLiteral("MOB");
    // A new model has no list here, and the append further down needs one.
    model->structure = amf::makeList();
    source->setModele(model);

    const auto target = F::serveur_suivi_content();
    // Texts are copied, lists are shared, and the nested model is rebuilt as a record of the
    // target's own.
    target->copy(*source);
    EXPECT_EQ(target->titre, QStringLiteral("Commandes"));
    // The same list object in both, not an equal one.
    EXPECT_EQ(target->donnees, source->donnees);
    ASSERT_TRUE(target->Modele());
    EXPECT_NE(target->Modele(), source->Modele());
    // Passing the target's model through the factory gives back that very object instead of a new
    // one.
    EXPECT_EQ(F::serveur_suivi_modele(target->Modele()), target->Modele());
    EXPECT_EQ(target->Modele()->modeleId, QStringLiteral("MOB"));
    // A column added through one model is seen by the other.
    ASSERT_EQ(target->Modele()->structure, source->Modele()->structure);
    source->Modele()->structure->dense.append(amf::Value(F::serveur_suivi_structure()));
    // The append came after the copy and went through the source's model, so a size of 1 here
    // proves that the list is shared.
    EXPECT_EQ(target->Modele()->structure->dense.size(), 1);

    target->titre = QStringLiteral("Autre");
    EXPECT_EQ(source->titre, QStringLiteral("Commandes"));

    // A source without a model leaves the target without one.
    target->copy(*F::serveur_suivi_content());
    EXPECT_FALSE(target->Modele());
    EXPECT_TRUE(target->titre.isNull());
}

TEST(RemoteValueCopy, KeepsNotANumberAndAbsentTexts)
{
    const auto source = F::client_suivi_config();
    source->sProg = QStringLiteral("");
    const auto target = F::client_suivi_config();
    // Filled in beforehand, so the copy has to overwrite real values with "nothing": 50 becomes
    // NaN and "MOB" becomes absent. sProg goes the other way, from absent to the empty text of the
    // source.
    target->maxRows = 50;
    target->sMod = QStringLiteral("MOB");
    target->copy(*source);
    EXPECT_TRUE(std::isnan(target->maxRows));
    EXPECT_TRUE(target->sMod.isNull());
    EXPECT_TRUE(isEmptyText(target->sProg));
}

// Records what an observable record emits.
struct ChangeLog
{
    QList<PropertyChangeEvent> events;
    // The listener keeps a pointer to this log, so the log must stay in place and outlive any
    // further event. The test below removes its listener before the log goes out of scope.
    EventDispatcher::Listener listener()
    {
        return [this](const PropertyChangeEvent &e) { events.append(e); };
    }
};

TEST(ObservableRecords, EmitOneEventPerChangeOfAnObservableField)
{
    auto result = F::serveur_connexion_result();
    result->setUtilisateur(amf::make<User>());
    // Taken from the getter, since the setter does not store the User it is given.
    const amf::Ptr<User> user = result->Utilisateur();
    ChangeLog log;
    // The id is what removeEventListener needs later to find this listener.
    const auto id = user->addEventListener(PropertyChangeEvent::PROPERTY_CHANGE(), log.listener());
    EXPECT_TRUE(user->hasEventListener(PropertyChangeEvent::PROPERTY_CHANGE()));
    EXPECT_TRUE(user->willTrigger(PropertyChangeEvent::PROPERTY_CHANGE()));
    EXPECT_FALSE(user->hasEventListener(QStringLiteral("other")));

    user->setUserName(QStringLiteral("Martin"));
    user->setUserName(QStringLiteral("Martin"));
    user->userId = QStringLiteral("MDU");
    user->setSociete(QStringLiteral(""));
    // Four writes, two events: the repeated name changes nothing, and userId is a plain member
    // written without a setter. The name and societe remain.
    ASSERT_EQ(log.events.size(), 2);
    EXPECT_EQ(log.events[0].property, QStringLiteral("userName"));
    EXPECT_TRUE(log.events[0].oldValue.toString().isNull());
    EXPECT_EQ(log.events[0].newValue.toString(), QStringLiteral("Martin"));
    // From absent to "" is a change.
    EXPECT_EQ(log.events[1].property, QStringLiteral("societe"));

    // Copying goes through the observable fields too.
    User other;
    other.setUserName(QStringLiteral("Durand"));
    user->copy(other);
    // Two more events, as userName goes from "Martin" to "Durand" and societe from "" back to
    // absent. userId is cleared as well but does not announce it.
    ASSERT_EQ(log.events.size(), 4);
    EXPECT_EQ(log.events[2].oldValue.toString(), QStringLiteral("Martin"));
    EXPECT_EQ(log.events[2].newValue.toString(), QStringLiteral("Durand"));
    EXPECT_EQ(log.events[3].property, QStringLiteral("societe"));

    user->removeEventListener(PropertyChangeEvent::PROPERTY_CHANGE(), id);
    EXPECT_FALSE(user->hasEventListener(PropertyChangeEvent::PROPERTY_CHANGE()));
    user->setUserName(QStringLiteral("Petit"));
    // Still four: the name did change, but nobody was listening any more.
    EXPECT_EQ(log.events.size(), 4);
}

// Checks the order of calls, and what happens when one listener removes another in the middle of
// an event.
TEST(ObservableRecords, ListenersRunByPriorityAndASnapshotIsDispatched)
{
    const auto item = F::serveur_trimm_item();
    QStringList order;
    // Declared before the first listener, which captures it by reference. The id is read when the
    // event runs, and by then it has been assigned.
    EventDispatcher::ListenerId late = 0;
    item->addEventListener(PropertyChangeEvent::PROPERTY_CHANGE(), [&](const PropertyChangeEvent &e) {
        order << QStringLiteral("low:") + e.property;
        // Removes a listener that is still due to run in the same event.
        item->removeEventListener(PropertyChangeEvent::PROPERTY_CHANGE(), late);
    });
    late = item->addEventListener(PropertyChangeEvent::PROPERTY_CHANGE(),
                                  [&](const PropertyChangeEvent &) { order << QStringLiteral("late"); });
    // The last two arguments are the capture flag and the priority. With priority 10 it runs first
    // although it was added after the other two, which have the default priority and keep their
    // order of adding.
    item->addEventListener(PropertyChangeEvent::PROPERTY_CHANGE(),
                           [&](const PropertyChangeEvent &) { order << QStringLiteral("high"); }, false, 10);
    // Capture listeners are never reached on a record.
    item->addEventListener(PropertyChangeEvent::PROPERTY_CHANGE(),
                           [&](const PropertyChangeEvent &) { order << QStringLiteral("capture"); }, true);

    item->setLibelle(QStringLiteral("Imprimer"));
    // "late" still runs, because the listeners were collected before the first was called; its
    // removal takes effect from the next event.
    EXPECT_EQ(order, (QStringList{"high", "low:libelle", "late"}));
    order.clear();
    // The same text again is no change, so no listener runs.
    item->setLibelle(QStringLiteral("Imprimer"));
    EXPECT_TRUE(order.isEmpty());
    item->setLibelle(QStringLiteral("Supprimer"));
    // A real change again, now without "late".
    EXPECT_EQ(order, (QStringList{"high", "low:libelle"}));
}

} // namespace
