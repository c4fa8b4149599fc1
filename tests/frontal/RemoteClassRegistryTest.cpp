/*
 * Sends records through the AMF3 encoder and decoder and checks what arrives. Encoding always uses
 * the build's class registry, so a record travels under its wire alias. Decoding uses the same
 * registry to see which record class an alias leads to, or no registry to see the raw members in a
 * GenericObject. Server answers are imitated by generic objects that carry an alias, and the
 * aliases are asked of the registry, so the tests hold for both the V14 and the SaaS family.
 */
#include "TrelmoMobiliteConstants.h"
#include "frontal/RemoteClassRegistry.h"
#include "frontal/RemoteObjectFactory.h"
#include "frontal/remotevalues/Client_Suivi_Config.h"
#include "frontal/remotevalues/Pair.h"
#include "frontal/remotevalues/Serveur_Connexion_Result.h"
#include "frontal/remotevalues/Serveur_Menu_Result.h"
#include "frontal/remotevalues/Serveur_Reponse.h"
#include "frontal/remotevalues/User.h"
#include "frontal/remotevaluesSaaS/Serveur_Reponse_SaaS.h"
#include "frontal/remotevaluesV14/Serveur_Reponse_V14.h"
#include "platform/amf/Codec.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using F = RemoteObjectFactory;

amf::CodecOptions typed()
{
    // The options point at the one shared registry and do not own it, so they may be copied and
    // kept beyond this call.
    amf::CodecOptions options;
    options.registry = &RemoteClassRegistry::instance();
    return options;
}

// Through the wire and back: decoded with the build's classes, or untyped.
amf::Value roundTrip(const amf::Value &value, bool decodeTyped = true)
{
    const QByteArray bytes = amf::encodeAmf3(value, typed());
    QString error;
    // Default options carry no registry, so an object with a known alias still comes back as a
    // GenericObject.
    const auto decoded = amf::decodeAmf3(bytes, decodeTyped ? typed() : amf::CodecOptions(), &error);
    EXPECT_TRUE(decoded.has_value()) << qPrintable(error);
    // A failed decode has already been reported above. The default value lets the caller stop at
    // its own assertion on the result.
    return decoded.value_or(amf::Value());
}

QString aliasOf(const amf::RecordPtr &record)
{
    // Gives an empty string for a class that the registry does not hold. The record is
    // dereferenced, so it must not be null.
    return RemoteClassRegistry::instance().aliasOf(*record);
}

amf::Ptr<amf::GenericObject> object(const QString &className,
                                           const QList<QPair<QString, amf::Value>> &members)
{
    auto o = amf::make<amf::GenericObject>(className);
    o->setExtraMemberList(members);
    // All members count as sealed ones: AMF3 then names them in the class traits instead of
    // sending them as dynamic members.
    o->setSealedCount(int(members.size()));
    return o;
}

// The user has no factory function: it is reached through a login answer.
QString userAlias()
{
    auto result = F::serveur_connexion_result();
    result->setUtilisateur(amf::make<User>());
    return aliasOf(result->Utilisateur());
}

TEST(RemoteRecordsOnTheWire, AListRequestTravelsWithARealRowCountAndEmptyChecksums)
{
    // As a list screen fills it.
    const auto config = F::client_suivi_config();
    config->sType = QStringLiteral("suivi");
    config->sProg = QStringLiteral("clt_sv");
    config->sMod = QStringLiteral("MOB");
    config->sParametres = QStringLiteral("1");
    config->maxRows = 50;
    // QStringLiteral("") is empty but not null. The checks below keep the two apart: null stands
    // for a member that was not filled.
    config->restrict = QStringLiteral("");
    config->crcStructure = config->crcTrimm = config->crcRequete = QStringLiteral("");

    // Decoded without classes, the object shows the member types as they were sent.
    const auto wire = roundTrip(amf::Value(config), false).as<amf::GenericObject>();
    ASSERT_TRUE(wire);
    EXPECT_EQ(wire->className(), aliasOf(config));
    // The row count must be sent as a double, even for a whole number such as 50.
    EXPECT_TRUE(wire->extraMember(QStringLiteral("maxRows")).isDouble());
    EXPECT_EQ(wire->extraMember(QStringLiteral("maxRows")).toDouble(), 50.0);
    // Members the screen left alone arrive as null and the ones it set to "" as empty strings;
    // neither may turn into the other.
    for (const char *absent : {"sCles", "sLstCles", "sRowId", "sDirection", "sSuiviFrom"})
        EXPECT_TRUE(wire->extraMember(QLatin1String(absent)).isNull()) << absent;
    for (const char *empty : {"crcStructure", "crcTrimm", "crcRequete", "restrict"}) {
        const amf::Value v = wire->extraMember(QLatin1String(empty));
        EXPECT_TRUE(v.isString() && v.toString().isEmpty()) << empty;
    }

    const auto back = F::client_suivi_config(roundTrip(amf::Value(config)));
    ASSERT_TRUE(back);
    // A new object came back, so the loop below compares decoded data and not a record with
    // itself.
    EXPECT_NE(back, config);
    // Going through the field table covers fields that are added to the record later.
    for (const amf::Field &f : Client_Suivi_Config::table().fields()) {
        const amf::Value a = f.get(*config);
        const amf::Value b = f.get(*back);
        // The type is compared as well, so a null that returns as an empty string is reported as a
        // change of type.
        EXPECT_EQ(a.type(), b.type()) << qPrintable(f.name);
        EXPECT_TRUE(a == b) << qPrintable(f.name);
    }
    EXPECT_TRUE(back->sCles.isNull());
    EXPECT_FALSE(back->crcTrimm.isNull());
}

TEST(RemoteRecordsOnTheWire, OnlyTheBuildFamilysAliasDecodesToItsRecord)
{
    const QString alias = aliasOf(F::serveur_reponse());
    ASSERT_FALSE(alias.isEmpty());
    const auto decoded = roundTrip(amf::Value(object(alias, {{"commandes", amf::makeList()}})));
    const auto x = decoded.as<Serveur_Reponse>();
    ASSERT_TRUE(x);
    // The factory takes a decoded value or a record pointer, and hands back the same instance in
    // both cases.
    EXPECT_EQ(F::serveur_reponse(decoded), x);
    EXPECT_EQ(F::serveur_reponse(x), x);
    EXPECT_TRUE(x->commandes);

    // A registry of its own is filled with the family that the build does not use: SaaS for a V14
    // build, V14 for the others. The shared registry stays as it is.
    amf::ClassRegistry other;
    RemoteClassRegistry::registerRemoteClasses(other, TrelmoMobiliteConstants::isV14Family()
                                                          ? TrelmoMobiliteConstants::VERSION_SAAS()
                                                          : TrelmoMobiliteConstants::VERSION_V14());
    const QString otherAlias = TrelmoMobiliteConstants::isV14Family() ? other.aliasOf(Serveur_Reponse_SaaS())
                                                                      : other.aliasOf(Serveur_Reponse_V14());
    ASSERT_FALSE(otherAlias.isEmpty());
    EXPECT_NE(otherAlias, alias);

    // The other family's alias, an unknown class and no class name at all: each object decodes
    // without error but stays untyped, so the factory answers null.
    for (const QString &className : {otherAlias, QStringLiteral("com.unknown.Reponse"), QString()}) {
        SCOPED_TRACE(qPrintable(className));
        const auto v = roundTrip(amf::Value(object(className, {{"commandes", amf::makeList()}})));
        EXPECT_TRUE(v.isObject());
        EXPECT_FALSE(F::serveur_reponse(v));
    }
    // An associative array with the same key is no record either.
    auto map = amf::makeArray();
    map->associative.append({QStringLiteral("commandes"), amf::makeList()});
    EXPECT_FALSE(F::serveur_reponse(roundTrip(amf::Value(map))));

    // Null is the value that makes the factory create a record. Two calls give two separate ones,
    // with commandes left null.
    const auto a = F::serveur_reponse(amf::Value::null());
    const auto b = F::serveur_reponse(amf::Value::null());
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_FALSE(a->commandes);
}

TEST(RemoteRecordsOnTheWire, ALoginAnswerFillsTheVariantsOwnMembers)
{
    // Aliases are nested here: a Pair inside a list, and the user and the menu as members. The
    // decoder has to turn each of them into its record for the accessors below to find them.
    const auto answer = object(
        aliasOf(F::serveur_connexion_result()),
        {{"profileStrings", amf::makeList({amf::Value(object(aliasOf(F::pair()), {{"cle", "configModeles"}}))})},
         {"utilisateur", amf::Value(object(userAlias(), {{"userId", "MDU"}, {"userName", "Martin"}}))},
         {"menu", amf::Value(object(aliasOf(F::serveur_menu_result()), {{"crc", "42"}}))}});

    const auto result = F::serveur_connexion_result(roundTrip(amf::Value(answer)));
    ASSERT_TRUE(result);
    ASSERT_TRUE(result->Utilisateur());
    EXPECT_EQ(result->Utilisateur()->userId, QStringLiteral("MDU"));
    EXPECT_EQ(result->Utilisateur()->userName(), QStringLiteral("Martin"));
    ASSERT_TRUE(result->Menu());
    EXPECT_EQ(result->Menu()->crc, QStringLiteral("42"));
    ASSERT_TRUE(result->profileStrings);
    ASSERT_EQ(result->profileStrings->dense.size(), 1);
    // List elements remain plain values, so a reader passes them through the factory to get the
    // record type.
    const auto pair = F::pair(result->profileStrings->dense.first());
    ASSERT_TRUE(pair);
    EXPECT_EQ(pair->cle, QStringLiteral("configModeles"));
}

TEST(RemoteRecordsOnTheWire, AUserGoesBackWithEveryMemberItArrivedWith)
{
    const QString alias = userAlias();
    // Strings, a boolean, a null and a list: whatever the server put into its user object has to
    // return to it.
    const QList<QPair<QString, amf::Value>> members{
        {"userId", "MDU"},       {"sessionId", "S-1"},   {"userName", "Martin"}, {"admin", true},
        {"cluster", amf::Value::null()}, {"jeton", "opaque"}, {"options", amf::makeList({1, 2})},
    };
    const auto user = roundTrip(amf::Value(object(alias, members))).as<User>();
    ASSERT_TRUE(user);

    const auto back = roundTrip(amf::Value(user), false).as<amf::GenericObject>();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->className(), alias);
    for (const auto &[name, value] : members) {
        SCOPED_TRACE(qPrintable(name));
        const amf::Value sent = back->extraMember(name);
        if (value.isArray()) {
            ASSERT_TRUE(sent.isArray());
            // The decoded list is another object than the one sent, so the contents are compared
            // and not the pointers.
            EXPECT_EQ(sent.toArray()->dense, value.toArray()->dense);
        } else if (name == QLatin1String("cluster")) {
            // The one member that may change its kind: a null cluster may return as null or as an
            // integer.
            EXPECT_TRUE(sent.isNull() || sent.isInteger()) << int(sent.type());
        } else {
            EXPECT_TRUE(sent == value);
        }
    }
}

TEST(RemoteClassRegistry, TheLocalEditionUsesTheSaaSFamily)
{
    // Fresh registries, one for each edition, leave the shared one, and with it the build's own
    // edition, out of the comparison.
    amf::ClassRegistry local;
    RemoteClassRegistry::registerRemoteClasses(local, TrelmoMobiliteConstants::VERSION_LOCALE());
    amf::ClassRegistry saas;
    RemoteClassRegistry::registerRemoteClasses(saas, TrelmoMobiliteConstants::VERSION_SAAS());
    EXPECT_FALSE(local.aliasOf(Serveur_Reponse_SaaS()).isEmpty());
    EXPECT_EQ(local.aliasOf(Serveur_Reponse_SaaS()), saas.aliasOf(Serveur_Reponse_SaaS()));
    // A V14 record has no alias in this registry, which shows that the families are registered as
    // alternatives and not together.
    EXPECT_TRUE(local.aliasOf(Serveur_Reponse_V14()).isEmpty());
}

} // namespace
