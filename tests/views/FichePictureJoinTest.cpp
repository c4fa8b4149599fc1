// Which picture and signature fields send which pictures at validation.
#include "FicheSamples.h"
#include "TrelmoMobiliteContext.h"
#include "frontal/remotevalues/Client_Composant_Evenement.h"
#include "lib/ExternalComponents/SignatureCapture.h"
#include "plenor/fiche/MediaFixture.h"
#include "plenor/fiche/ZunoPictureButton.h"
#include "plenor/fiche/ZunoSignatureButton.h"
#include "views/FichePictureJoin.h"
#include "views/SignatureView.h"

#include <QMap>
#include <QPushButton>

namespace {

using media::MediaFixture;
using samples::propriete;

// A field of a case: "P" picture or "S" signature, its id, its options and
// the size of its own picture (empty for none).
struct FieldSpec
{
    // Only P is tested for; any other letter makes a signature field.
    char kind;
    const char *id;
    const char *shortcuts;
    QSize size;
};

using Sent = QMap<QString, QList<QSize>>;

class FichePictureJoinTest : public MediaFixture
{
protected:
    // Creates the field, gives it its id and options and, when a size is set, a picture of that
    // size. A picture is set directly, while a signature is drawn and confirmed through its own
    // view, as a user would do it.
    IZunoComponent *add(const FieldSpec &spec)
    {
        const QString id = QString::fromLatin1(spec.id);
        auto p = propriete(id, QStringLiteral("Champ"), spec.kind == 'P' ? QStringLiteral("capture") : QStringLiteral("signature"));
        // The options, such as join:7, have to be in the property before the button receives it.
        p->shortcuts = QString::fromLatin1(spec.shortcuts);
        if (spec.kind == 'P') {
            auto *button = new ZunoPictureButton(&form);
            owned.emplace_back(button);
            button->setComposantId(id);
            button->setProperties(p);
            if (!spec.size.isEmpty())
                button->setPicture(filled(spec.size, Qt::red));
            return button;
        }
        auto *button = new ZunoSignatureButton(&form);
        owned.emplace_back(button);
        button->setComposantId(id);
        button->setProperties(p);
        if (!spec.size.isEmpty()) {
            // Strokes from (10, 10) to the far corner crop to exactly that size.
            button->click();
            SignatureCapture *pad = button->sigView()->sig();
            pad->clear();
            pad->press({10, 10});
            pad->moveTo({10, 10});
            // The stroke covers 10 pixels less than the wanted size each way: for 80 by 10 it runs
            // from (10, 10) to (80, 10), which is 70 by 0, and the crop comes out 10 larger in
            // both directions.
            pad->moveTo({qreal(spec.size.width()), qreal(spec.size.height())});
            pad->release({qreal(spec.size.width()), qreal(spec.size.height())});
            button->sigView()->okButton()->click();
            EXPECT_EQ(button->lstSignatures().size(), spec.size);
            // The field counts as modified only some time after the confirmation, so the wait
            // makes sure the signature is complete before anything is collected.
            EXPECT_TRUE(QTest::qWaitFor([&] { return button->isModified(); }, 5000));
        }
        return button;
    }

    static QImage filled(const QSize &size, const QColor &colour)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        return image;
    }

    // Keeps the order of the specs, since tests address fields by index and one case depends on
    // the target coming after its link.
    QList<IZunoComponent *> build(const QList<FieldSpec> &specs)
    {
        QList<IZunoComponent *> fields;
        for (const FieldSpec &spec : specs)
            fields << add(spec);
        return fields;
    }

    // Reduces events to the decoded picture sizes per field. The order within a field is kept, the
    // order between fields is not. An event without bytes still adds an invalid size, so it cannot
    // pass unnoticed.
    static Sent sent(const FichePictureJoin::Events &events)
    {
        Sent out;
        for (const auto &event : events)
            out[event->champ] << (event->byteArray.isEmpty() ? QSize() : QImage::fromData(event->byteArray, "JPEG").size());
        return out;
    }

    // The buttons also have the form as parent. This member is destroyed before the base fixture,
    // and a deleted widget leaves its parent, so each button is deleted once.
    std::vector<std::unique_ptr<QWidget>> owned;
};

TEST_F(FichePictureJoinTest, SingleStackPicturesAboveSignatureBelowAgainAndAgain)
{
    QList<IZunoComponent *> fields = build({
        {'P', "1", "", {100, 20}},
        {'P', "2", "", {60, 30}},
        {'S', "3", "", {80, 10}},
    });
    // Setting the second field's picture again makes it the latest one, in a colour that can be
    // told from the first.
    static_cast<ZunoPictureButton *>(fields[1])->setPicture(filled({60, 30}, Qt::green));
    ASSERT_FALSE(FichePictureJoin(fields).isJoined());

    // Both picture fields send the whole stack: the widest part gives 100, and 20 + 30 + 10 gives
    // a height of 60. The signature field sends only its own 80 by 10.
    const Sent expected{{QStringLiteral("1"), {{100, 60}}}, {QStringLiteral("2"), {{100, 60}}}, {QStringLiteral("3"), {{80, 10}}}};
    const auto first = FichePictureJoin::collect(fields);
    EXPECT_EQ(sent(first), expected);
    EXPECT_EQ(first[0]->valeur, QStringLiteral("Picture_1_0.jpg"));
    EXPECT_EQ(first[2]->valeur, QStringLiteral("imgSig_3.jpg"));
    // The later picture on top, the earlier under it, the signature at the bottom.
    const QImage stack = QImage::fromData(first[0]->byteArray, "JPEG");
    // Green fills rows 0 to 29 and red rows 30 to 49. JPEG changes colours slightly, so limits are
    // used instead of exact values. Row 40 is tested for low green too, because white would also
    // pass as bright red.
    EXPECT_GT(qGreen(stack.pixel(5, 5)), 200);
    EXPECT_GT(qRed(stack.pixel(5, 40)), 200);
    EXPECT_LT(qGreen(stack.pixel(5, 40)), 60);
    // White where the narrower green picture ends.
    EXPECT_GT(qBlue(stack.pixel(90, 5)), 200);

    // The fields keep their own pictures: a second OK sends the same.
    EXPECT_EQ(static_cast<ZunoPictureButton *>(fields[0])->pictures().size(), 1);
    EXPECT_EQ(static_cast<ZunoPictureButton *>(fields[0])->bdImage().size(), QSize(100, 20));
    EXPECT_EQ(sent(FichePictureJoin::collect(fields)), expected);
    // Collecting must not reset the modified state, which a repeated validation still needs.
    EXPECT_TRUE(fields[2]->isModified());
}

TEST_F(FichePictureJoinTest, SingleStackWithoutAnyPictureSendsNothing)
{
    const QList<IZunoComponent *> fields = build({{'P', "1", "", {}}, {'S', "2", "", {}}, {'P', "3", "", {}}});
    // Empty fields produce no events at all, not even events without bytes.
    EXPECT_TRUE(FichePictureJoin::collect(fields).isEmpty());
}

// A list of fields and the picture sizes expected from each field id; an id left out must send
// nothing.
struct JoinCase
{
    const char *name;
    QList<FieldSpec> fields;
    Sent sent;
};

TEST_F(FichePictureJoinTest, JoinedCases)
{
    const QString p7 = QStringLiteral("7"), s9 = QStringLiteral("9"), p8 = QStringLiteral("8");
    // A linked signature goes under its target: 100 by 20 with 80 by 10 below gives 100 by 30. It
    // is then not sent by itself unless alwayssend is set. With an empty or unknown target it is
    // sent alone, but notifempty suppresses that unless alwayssend is there too. Ids compare as
    // numbers, while the event keeps the spelling 07. Two signatures add up: width 120, the
    // widest, and height 20 + 10 + 15 = 45.
    const JoinCase cases[] = {
        {"link to a filled target",
         {{'P', "7", "", {100, 20}}, {'S', "9", "join:7", {80, 10}}},
         {{p7, {{100, 30}}}}},
        {"alwayssend",
         {{'P', "7", "", {100, 20}}, {'S', "9", "join:7,alwayssend", {80, 10}}},
         {{p7, {{100, 30}}}, {s9, {{80, 10}}}}},
        {"target listed after the linked field",
         {{'S', "9", "join:7", {80, 10}}, {'P', "7", "", {100, 20}}},
         {{p7, {{100, 30}}}}},
        {"notifempty with an empty target",
         {{'P', "7", "", {}}, {'S', "9", "join:7,notifempty", {80, 10}}},
         {}},
        {"notifempty and alwayssend with an empty target",
         {{'P', "7", "", {}}, {'S', "9", "join:7,notifempty,alwayssend", {80, 10}}},
         {{s9, {{80, 10}}}}},
        {"notifempty with a filled target",
         {{'P', "7", "", {100, 20}}, {'S', "9", "join:7,notifempty", {80, 10}}},
         {{p7, {{100, 30}}}}},
        {"linked field whose target has no picture",
         {{'P', "7", "", {}}, {'S', "9", "join:7", {80, 10}}},
         {{s9, {{80, 10}}}}},
        {"linked field whose target is no field",
         {{'S', "9", "join:5", {80, 10}}},
         {{s9, {{80, 10}}}}},
        {"no options and no picture",
         {{'P', "7", "", {}}, {'P', "8", "nbmax:2", {60, 30}}},
         {{p8, {{60, 30}}}}},
        {"07 and 7 are one field",
         {{'P', "07", "", {100, 20}}, {'S', "9", "join:7", {80, 10}}},
         {{QStringLiteral("07"), {{100, 30}}}}},
        {"two signatures on one picture",
         {{'P', "7", "", {100, 20}}, {'S', "9", "join:7", {80, 10}}, {'S', "10", "join:7", {120, 15}}},
         {{p7, {{120, 45}}}}},
    };
    for (const JoinCase &c : cases) {
        // Deletes the previous case's buttons before new ones with the same ids are built on the
        // same form.
        owned.clear();
        const QList<IZunoComponent *> fields = build(c.fields);
        // Holds for the case without any link as well, where nbmax:2 is the only option.
        ASSERT_TRUE(FichePictureJoin(fields).isJoined()) << c.name;
        const Sent first = sent(FichePictureJoin::collect(fields));
        EXPECT_EQ(first, c.sent) << c.name;
        // Nothing of a validation stays in the fields: a blocked validation
        // then a second OK send the same.
        EXPECT_EQ(sent(FichePictureJoin::collect(fields)), c.sent) << c.name;
        // A field must be modified exactly when the case gave it a picture, even after two
        // collections.
        for (int i = 0; i < c.fields.size(); ++i)
            EXPECT_EQ(fields[i]->isModified(), !c.fields[i].size.isEmpty()) << c.name << " field " << i;
    }
}

TEST_F(FichePictureJoinTest, TargetWithSeveralPicturesSendsTheStackAsItsLast)
{
    auto *target = new ZunoPictureButton(&form);
    owned.emplace_back(target);
    target->setComposantId(QStringLiteral("7"));
    auto p = propriete(QStringLiteral("7"), QStringLiteral("Photos"), QStringLiteral("capture"));
    p->shortcuts = QStringLiteral("nbmax:3");
    target->setProperties(p);
    // The sources are enlarged to a width of 1000: 400 by 300 becomes 1000 by 750, and 400 by 200
    // becomes 1000 by 500. The signature keeps its size and goes under the last picture only,
    // which gives 1000 by 510.
    target->addSourceImage(filled({400, 300}, Qt::blue));
    target->addSourceImage(filled({400, 200}, Qt::blue));
    QList<IZunoComponent *> fields{target, add({'S', "9", "join:7", {80, 10}})};
    const auto events = FichePictureJoin::collect(fields);
    // Two events, both from the target: the linked signature adds none of its own.
    ASSERT_EQ(events.size(), 2);
    EXPECT_EQ(events[0]->valeur, QStringLiteral("Picture_7_0.jpg"));
    EXPECT_EQ(QImage::fromData(events[0]->byteArray, "JPEG").size(), QSize(1000, 750));
    EXPECT_EQ(events[1]->valeur, QStringLiteral("Picture_7_1.jpg"));
    EXPECT_EQ(QImage::fromData(events[1]->byteArray, "JPEG").size(), QSize(1000, 510));
}

} // namespace
