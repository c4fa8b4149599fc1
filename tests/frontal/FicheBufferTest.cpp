/*
 * Exercises the cache that completes form contents. A content that arrives with a structure and a
 * process set has them stored; a later one without them is filled in from the records and changed
 * in place. Structures are kept per program and model, process sets per program alone. The buffer
 * is a process-wide instance that reaches its records through MobileSharedObject, so the fixture
 * must set the stores and the session identity before a test uses it, and withdraw them
 * afterwards.
 */
#include "platform/amf/Ptr.h"
#include "frontal/FicheBuffer.h"

#include "frontal/MobileSharedObject.h"
#include "frontal/RemoteClassRegistry.h"
#include "frontal/RemoteObjectFactory.h"
#include "frontal/SessionIdentity.h"
#include "TrelmoMobiliteConstants.h"
#include "frontal/remotevalues/Serveur_Composant.h"
#include "frontal/remotevalues/Serveur_Fiche_Content.h"
#include "frontal/remotevalues/Serveur_Fiche_Structure.h"
#include "frontal/remotevalues/Serveur_TRIMM.h"
#include "frontal/remotevalues/Serveur_TRIMM_Item.h"
#include "platform/store/LocalStore.h"
#include "platform/store/LocalStores.h"
#include "plenor/fiche/FicheSamples.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class FicheBufferTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        stores = std::make_unique<store::LocalStores>(dir.filePath(QStringLiteral("stores")),
                                                      &RemoteClassRegistry::instance());
        // The buffer finds its records through this static pointer, and their names through the
        // identity set next; both must be in place before the first save or load.
        MobileSharedObject::setStores(stores.get());
        SessionIdentity::setUserCode(QStringLiteral("U1"));
        SessionIdentity::setNumclient(QStringLiteral("C1"));
    }
    void TearDown() override
    {
        // The static pointer is withdrawn here, before the stores member is destroyed, so that it
        // never points to stores that are gone.
        MobileSharedObject::setStores(nullptr);
        SessionIdentity::setUserCode(QString());
        SessionIdentity::setNumclient(QString());
    }

    // Builds a full answer: a title, a size of 320 by 480, one TextBox per id and, unless refused,
    // a process set with one entry. The sample's own structure is dropped first, so the fields are
    // exactly the ids given.
    static amf::Ptr<Serveur_Fiche_Content> content(const QStringList &fields, const QString &title,
                                                          bool withTrimm = true)
    {
        auto c = samples::content(title);
        c->setStructure(nullptr);
        c->titre = title;
        c->width = 320;
        c->height = 480;
        auto structure = RemoteObjectFactory::serveur_fiche_structure();
        structure->composants = amf::makeList();
        for (const QString &id : fields) {
            auto composant = RemoteObjectFactory::serveur_composant();
            composant->champ = id;
            composant->objet = QStringLiteral("TextBox");
            structure->composants->dense << amf::Value(composant);
        }
        c->setStructure(structure);
        if (withTrimm) {
            auto trimm = RemoteObjectFactory::serveur_trimm();
            trimm->traitements = amf::makeList();
            auto item = RemoteObjectFactory::serveur_trimm_item();
            item->setLibelle(QStringLiteral("Imprimer"));
            trimm->traitements->dense << amf::Value(item);
            c->setTrimm(trimm);
        }
        return c;
    }

    // A missing structure and a structure without fields both give an empty list, so a test that
    // cares about the difference must check Structure() itself.
    static QStringList fieldIds(const amf::Ptr<Serveur_Fiche_Content> &c)
    {
        QStringList out;
        if (c->Structure() && c->Structure()->composants) {
            for (const amf::Value &v : c->Structure()->composants->dense)
                out << v.as<Serveur_Composant>()->champ;
        }
        return out;
    }

    // The content of the second answer: no structure and no process set.
    static amf::Ptr<Serveur_Fiche_Content> bare(const QString &title)
    {
        auto c = samples::content(title);
        c->setStructure(nullptr);
        c->titre = title;
        return c;
    }

    // Members are destroyed in reverse order: the stores declared below go first, while their
    // folder still exists.
    QTemporaryDir dir;
    std::unique_ptr<store::LocalStores> stores;
    FicheBuffer *buffer = FicheBuffer::instance();
};

TEST_F(FicheBufferTest, StoreNamesAndEmptyChecksums)
{
    const QString prefix = TrelmoMobiliteConstants::VERSION() + QStringLiteral("-U1-C1-");
    EXPECT_EQ(buffer->structureStoreName(QStringLiteral("clt_maj.w"), QStringLiteral("MOB")),
              prefix + QStringLiteral("struct_clt_maj.w_MOB"));
    // An empty model keeps its separator, so the name ends in an underscore.
    EXPECT_EQ(buffer->structureStoreName(QStringLiteral("clt_maj.w"), QStringLiteral("")),
              prefix + QStringLiteral("struct_clt_maj.w_"));
    // The process set's name has no model in it, which is why the models of a program share one
    // set.
    EXPECT_EQ(buffer->trimmStoreName(QStringLiteral("clt_maj.w")), prefix + QStringLiteral("trimm_clt_maj.w"));

    // A content is saved first to show that the checksums stay empty even when records exist.
    buffer->saveAndLoadBuffer(QStringLiteral("p"), QStringLiteral("m"), content({QStringLiteral("A")}, QStringLiteral("T")));
    EXPECT_EQ(buffer->getStructureCrc(QStringLiteral("p"), QStringLiteral("m")), QStringLiteral(""));
    EXPECT_EQ(buffer->getTrimmCrc(QStringLiteral("p")), QStringLiteral(""));
}

TEST_F(FicheBufferTest, AContentWithoutStructureComesOutWithTheStoredOneAsACopy)
{
    auto first = content({QStringLiteral("A"), QStringLiteral("B")}, QStringLiteral("Client"));
    buffer->saveAndLoadBuffer(QStringLiteral("p"), QStringLiteral("m"), first);
    // The record holds its own copy: changing the shown form changes nothing stored.
    first->Structure()->composants->dense.clear();

    // As after a restart.
    MobileSharedObject::setStores(nullptr);
    // A new set of stores over the same folder: what is read below has to come from what was
    // written there, not from objects left in memory.
    stores = std::make_unique<store::LocalStores>(dir.filePath(QStringLiteral("stores")), &RemoteClassRegistry::instance());
    MobileSharedObject::setStores(stores.get());

    auto second = bare(QStringLiteral("Autre titre"));
    buffer->saveAndLoadBuffer(QStringLiteral("p"), QStringLiteral("m"), second);
    // Both fields are back although the first form's list was cleared after saving.
    EXPECT_EQ(fieldIds(second), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    // Title and size belong to the stored structure record, so the stored "Client" replaces the
    // "Autre titre" that came with this content.
    EXPECT_EQ(second->titre, QStringLiteral("Client"));
    EXPECT_EQ(second->width, 320);
    EXPECT_EQ(second->height, 480);
    ASSERT_TRUE(second->Trimm());
    ASSERT_TRUE(second->Trimm()->traitements);
    EXPECT_EQ(second->Trimm()->traitements->dense.size(), 1);

    // Another model of the program: its own structure, the program's process set.
    auto other = bare(QStringLiteral("x"));
    buffer->saveAndLoadBuffer(QStringLiteral("p"), QStringLiteral("m2"), other);
    // No record exists for model m2. The content still gets a structure object, without fields and
    // with width 0, so a caller finds an object where the record is absent.
    ASSERT_TRUE(other->Structure());
    EXPECT_TRUE(fieldIds(other).isEmpty());
    EXPECT_EQ(other->width, 0);
    ASSERT_TRUE(other->Trimm() && other->Trimm()->traitements);
    EXPECT_EQ(other->Trimm()->traitements->dense.size(), 1);
}

TEST_F(FicheBufferTest, AVolatileStructureIsNeitherReadNorWritten)
{
    buffer->saveAndLoadBuffer(QStringLiteral("p"), QStringLiteral("m"), content({QStringLiteral("A")}, QStringLiteral("Stored")));

    // Same program and model as the stored form, so a read or a write of the record would show: A
    // in place of V here, or V in place of A in the later content.
    auto fleeting = content({QStringLiteral("V")}, QStringLiteral("Volatile"), false);
    fleeting->volatil = true;
    buffer->saveAndLoadBuffer(QStringLiteral("p"), QStringLiteral("m"), fleeting);
    EXPECT_EQ(fieldIds(fleeting), QStringList{QStringLiteral("V")}); // not replaced by the stored one
    EXPECT_EQ(fleeting->titre, QStringLiteral("Volatile"));

    // This content has no structure of its own and therefore reveals what the record holds after
    // the volatile one has passed.
    auto later = bare(QStringLiteral("x"));
    buffer->saveAndLoadBuffer(QStringLiteral("p"), QStringLiteral("m"), later);
    EXPECT_EQ(fieldIds(later), QStringList{QStringLiteral("A")});
    EXPECT_EQ(later->titre, QStringLiteral("Stored"));
}

TEST_F(FicheBufferTest, ARecordThatCannotBeReadCountsAsAbsent)
{
    // The records are spoiled under the very names the buffer will look up: text where a structure
    // belongs, a number for the title, an array for the process set.
    store::LocalStore *record = MobileSharedObject::getLocal(buffer->structureStoreName(QStringLiteral("p"), QStringLiteral("m")));
    record->setValue(QStringLiteral("structure"), amf::Value("not a structure"));
    record->setValue(QStringLiteral("titre"), amf::Value(12));
    store::LocalStore *trimm = MobileSharedObject::getLocal(buffer->trimmStoreName(QStringLiteral("p")));
    trimm->setValue(QStringLiteral("trimm"), amf::Value(amf::makeArray({amf::Value(1)})));

    auto c = bare(QStringLiteral("x"));
    buffer->saveAndLoadBuffer(QStringLiteral("p"), QStringLiteral("m"), c);
    ASSERT_TRUE(c->Structure());
    // Unreadable values end as empty objects, not as null ones: Structure() and Trimm() can be
    // followed, but their lists are missing.
    EXPECT_FALSE(c->Structure()->composants);
    // The number 12 is not turned into the text "12", and the "x" that came with the content does
    // not survive either.
    EXPECT_TRUE(c->titre.isEmpty());
    ASSERT_TRUE(c->Trimm());
    EXPECT_FALSE(c->Trimm()->traitements);
}

} // namespace
