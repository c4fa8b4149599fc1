/*
 * Keeps a mission's parcels, applies scans to them, derives the mission's state and converts the
 * whole to and from its stored form. There are two parcel lists: scans work on m_colis, while
 * toStored() and contentHash() read ColisArray, which prepareSerialisation() refills from it. That
 * call must therefore come after the last change and before storing or hashing.
 * ReadMissionFromObject() goes the other way and rebuilds m_colis alone. The operations also feed
 * a revision count that must not fall, even when parcels are dropped.
 */
#include "Mission.h"

#include "MissionEnvironment.h"
#include "MissionRecord.h"

#include "platform/amf/Object.h"
#include "platform/amf/Record.h"

#include <QHashFunctions>

#include <cmath>
#include <limits>

namespace {

// Marks a time that was never set, as 0 would be a real moment, the epoch.
constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

// The stored form: a plain record of the mission's fields, its parcels'
// stored forms under ColisArray.
class StoredMission : public amf::RecordOf<StoredMission>
{
public:
    std::int32_t CleMission = -1;
    amf::ArrayPtr ColisArray;
    std::int32_t CleVoyage = 0;
    QString NomTier;
    QString Adresse1;
    QString Adresse2;
    QString CodePostal;
    QString Ville;
    QString Pays;
    QString TypeMission;
    QString DateSent;
    double DateMissionSentTime = 0;
    double DateMissionProcessedTime = 0;
    bool IsSent = false;
    bool IsProcessed = false;
    QString State;
    amf::Value DoneDate; // a date, or null
    std::int32_t Tentatives = 0;
    double GPSLat = 0;
    double GPSLon = 0;

    static const amf::FieldTable &table()
    {
        // A further field needs its entry here, its copy in toStored() and its place in
        // contentHash().
        static const amf::FieldTable fields{
            amf::field("CleMission", &StoredMission::CleMission),
            amf::field("ColisArray", &StoredMission::ColisArray),
            amf::field("CleVoyage", &StoredMission::CleVoyage),
            amf::field("NomTier", &StoredMission::NomTier),
            amf::field("Adresse1", &StoredMission::Adresse1),
            amf::field("Adresse2", &StoredMission::Adresse2),
            amf::field("CodePostal", &StoredMission::CodePostal),
            amf::field("Ville", &StoredMission::Ville),
            amf::field("Pays", &StoredMission::Pays),
            amf::field("TypeMission", &StoredMission::TypeMission),
            amf::field("DateSent", &StoredMission::DateSent),
            amf::field("DateMissionSentTime", &StoredMission::DateMissionSentTime),
            amf::field("DateMissionProcessedTime", &StoredMission::DateMissionProcessedTime),
            amf::field("IsSent", &StoredMission::IsSent),
            amf::field("IsProcessed", &StoredMission::IsProcessed),
            amf::field("State", &StoredMission::State),
            amf::field("DoneDate", &StoredMission::DoneDate),
            amf::field("Tentatives", &StoredMission::Tentatives),
            amf::field("GPSLat", &StoredMission::GPSLat),
            amf::field("GPSLon", &StoredMission::GPSLon),
        };
        return fields;
    }
};

} // namespace

Mission::Mission(int key)
    : CleMission(key)
    , DateMissionSentTime(kNoValue)
    , DateMissionProcessedTime(kNoValue)
{
}

int Mission::NbScannedColis() const
{
    int n = 0;
    for (const ColisPtr &c : m_colis)
        n += c->isScanned() ? 1 : 0;
    return n;
}

// A State that is null, as before the first ManageState(), or that is not one of the five gives
// the empty label.
QString Mission::LabelState() const
{
    if (State == STATE_UNTREATED)
        return QStringLiteral("A scanner");
    if (State == STATE_PENDING)
        return QStringLiteral("En attente d'envoi");
    if (State == STATE_SENT)
        return QStringLiteral("En cours d'envoi");
    if (State == STATE_DONE)
        return QStringLiteral("Reçu par le TMS");
    if (State == STATE_ERROR)
        return QStringLiteral("Reçu par le TMS. Note!");
    return QStringLiteral("");
}

// The grouping code is tested first, so one code can designate several parcels, and a parcel that
// matches by it is never removed here. The mission takes the position of the last parcel touched,
// which is 0, 0 after an unscan. State is left alone until ManageState() runs.
bool Mission::PoserAnomalie(const QString &code, const AnomaliePtr &event, const QString &comment)
{
    ++m_revision;
    bool designated = false;
    // The index moves on only when nothing was removed, because removeAt() shifts the next parcel
    // into the current place.
    for (qsizetype i = 0; i < m_colis.size();) {
        const ColisPtr c = m_colis.at(i);
        if (c->CodeRegroupement() == code) {
            designated = true;
            c->Scan(event, comment);
            GPSLat = c->GPSLatitude;
            GPSLon = c->GPSLongitude;
        } else if (c->CodeColis() == code) {
            designated = true;
            c->Scan(event, comment);
            GPSLat = c->GPSLatitude;
            GPSLon = c->GPSLongitude;
            if (CleMission < 0 && !event) {
                // revision() adds up the parcels' counts, so a removed parcel's count is moved
                // into the mission's own. With a parcel at 4, adding 5 makes the total rise by 1
                // instead of falling by 4.
                m_revision += c->revision() + 1;
                m_colis.removeAt(i);
                continue;
            }
        }
        ++i;
    }
    // Adding needs the key to be exactly -1, while removing accepts any negative key: a free scan
    // with its own key, say -5, can still lose parcels but gains none.
    if (!designated && CleMission == -1 && event) {
        auto c = std::make_shared<Colis>(-1);
        c->setCodeColis(code);
        c->Scan(event, comment);
        GPSLat = c->GPSLatitude;
        GPSLon = c->GPSLongitude;
        m_colis.append(c);
        return true;
    }
    return designated;
}

void Mission::prepareSerialisation()
{
    // The list shares the parcel objects with m_colis and copies none. A later scan of a listed
    // parcel shows through it, but a parcel added or removed later does not change the list.
    ColisArray.clear();
    ColisArray.reserve(m_colis.size());
    for (const ColisPtr &c : std::as_const(m_colis)) {
        c->PrepareSerialisation();
        ColisArray.append(c);
    }
    ManageState();
}

void Mission::ResetColis()
{
    ++m_revision;
    // A free scan has only the parcels that scanning or adding gave it, so they go altogether;
    // other missions keep theirs, unscanned. ColisArray still holds the old parcels until the next
    // prepareSerialisation().
    if (CleMission < 0) {
        retireColis();
        return;
    }
    for (const ColisPtr &c : std::as_const(m_colis))
        c->Scan(nullptr);
}

void Mission::setCleMission(int key)
{
    ++m_revision;
    CleMission = key;
    // Each parcel stores its own copy of the key, which would otherwise keep the old value.
    for (const ColisPtr &c : std::as_const(m_colis))
        c->CleMission = key;
}

void Mission::UpdateColis(const ColisPtr &colis)
{
    if (!colis)
        return;
    for (const ColisPtr &c : std::as_const(m_colis)) {
        // The parcel already present wins and the new one is ignored. Null and "" compare equal,
        // so at most one parcel without a barcode can be added this way.
        if (c->CodeColis() == colis->CodeColis())
            return;
    }
    ++m_revision;
    m_colis.append(colis);
    ManageState();
}

// Refreshes the trip, customer and address fields and the done date; the key, the sending flags
// and the parcels stay. A nullish record changes nothing, not even the revision.
void Mission::UpdateMissionFromObject(const amf::Value &record)
{
    if (record.isNullish())
        return;
    ++m_revision;
    const auto m = [&record](const char *name) { return MissionRecord::member(record, QLatin1String(name)); };
    const auto text = [&m](const char *name) { return MissionRecord::text(m(name)); };
    CleVoyage = MissionRecord::integer(m("CleVoyage")).value_or(0);
    NomTier = text("NomTier");
    Adresse1 = text("Adresse1");
    Adresse2 = text("Adresse2");
    CodePostal = text("CodePostal");
    Ville = text("Ville");
    Pays = text("Pays");
    TypeMission = text("TypeMission");
    // contentHash() separates null from "", so without this a missing field and an empty one would
    // give different fingerprints.
    for (QString *s : {&NomTier, &Adresse1, &Adresse2, &CodePostal, &Ville, &Pays, &TypeMission}) {
        if (s->isNull())
            *s = QStringLiteral("");
    }
    const amf::Value done = m("DoneDate");
    DoneDate = done.isDate() ? QDateTime::fromMSecsSinceEpoch(qint64(done.toDouble())) : QDateTime();
    ManageState();
}

// The order counts: the flags and State are read before UpdateMissionFromObject(), whose
// ManageState() call uses them, and the key before the parcels, which are constructed with it.
void Mission::ReadMissionFromObject(const amf::Value &record)
{
    if (record.isNullish())
        return;
    ++m_revision;
    const auto m = [&record](const char *name) { return MissionRecord::member(record, QLatin1String(name)); };
    // A record without a readable key leaves the mission's present key in place.
    CleMission = MissionRecord::integer(m("CleMission")).value_or(CleMission);
    IsSent = MissionRecord::boolean(m("IsSent"));
    // Sent implies processed. Otherwise a record with only IsSent set would be derived as
    // untreated.
    IsProcessed = MissionRecord::boolean(m("IsProcessed")) || IsSent;
    DateSent = MissionRecord::text(m("DateSent"));
    if (DateSent.isNull())
        DateSent = QStringLiteral("");
    GPSLat = MissionRecord::number(m("GPSLat"));
    GPSLon = MissionRecord::number(m("GPSLon"));
    // The mission uses 0 for a missing position, unlike its parcels, which start with NaN.
    if (std::isnan(GPSLat))
        GPSLat = 0;
    if (std::isnan(GPSLon))
        GPSLon = 0;
    Tentatives = MissionRecord::integer(m("Tentatives")).value_or(0);
    DateMissionSentTime = MissionRecord::number(m("DateMissionSentTime"));
    DateMissionProcessedTime = MissionRecord::number(m("DateMissionProcessedTime"));
    State = MissionRecord::text(m("State"));
    UpdateMissionFromObject(record);

    // The old parcels are retired only here, after the fields are read, and their counts are
    // carried over.
    retireColis();
    if (const amf::ArrayPtr parcels = m("ColisArray").toArray()) {
        m_colis.reserve(parcels->dense.size());
        for (const amf::Value &p : std::as_const(parcels->dense)) {
            // Entries that are neither an object nor an array cannot hold a parcel's fields and
            // are skipped.
            if (!p.isObject() && !p.isArray())
                continue;
            auto c = std::make_shared<Colis>(CleMission);
            c->readColisFromObject(p);
            m_colis.append(c);
        }
    }
    ManageState();
}

void Mission::retireColis()
{
    // The revision stays monotonic when parcels go.
    for (const ColisPtr &c : std::as_const(m_colis))
        m_revision += c->revision() + 1;
    m_colis.clear();
}

// Compares the state and the attempts before and after, so that a call without effect leaves the
// revision alone. "OK" counts even when the state was already done, because it writes a new
// DoneDate.
void Mission::ManageState(const QString &keyword)
{
    const QString before = State;
    const int attempts = Tentatives;
    applyState(keyword);
    if (State != before || State.isNull() != before.isNull() || Tentatives != attempts
        || keyword == QLatin1String("OK"))
        ++m_revision;
}

void Mission::applyState(const QString &keyword)
{
    if (keyword.isNull()) {
        if (!IsProcessed)
            State = STATE_UNTREATED;
        else if (State == STATE_DONE || State == STATE_ERROR)
            return;
        else
            State = IsSent ? STATE_SENT : STATE_PENDING;
        return;
    }
    // The keywords leave IsSent and IsProcessed untouched. The next call without a keyword derives
    // the state from these flags again, so after "RESEND" with IsSent still true it gives
    // STATE_SENT; callers have to keep the flags in step.
    if (keyword == QLatin1String("OK")) {
        State = STATE_DONE;
        DoneDate = MissionEnvironment::now();
    } else if (keyword == QLatin1String("PENDING")) {
        // A new validation starts the count of attempts afresh, whereas "RESEND" keeps it.
        State = STATE_PENDING;
        Tentatives = 0;
    } else if (keyword == QLatin1String("RESEND")) {
        State = STATE_PENDING;
    } else if (keyword == QLatin1String("SENT")) {
        State = STATE_SENT;
    } else if (keyword == QLatin1String("ERROR")) {
        State = STATE_ERROR;
    } else {
        State = STATE_UNTREATED;
    }
}

amf::Value Mission::toStored() const
{
    auto parcels = amf::makeArray();
    parcels->dense.reserve(ColisArray.size());
    for (const ColisPtr &c : ColisArray)
        parcels->dense.append(c->toStored());

    auto o = amf::make<StoredMission>();
    o->CleMission = CleMission;
    o->ColisArray = parcels;
    o->CleVoyage = CleVoyage;
    o->NomTier = NomTier;
    o->Adresse1 = Adresse1;
    o->Adresse2 = Adresse2;
    o->CodePostal = CodePostal;
    o->Ville = Ville;
    o->Pays = Pays;
    o->TypeMission = TypeMission;
    o->DateSent = DateSent;
    o->DateMissionSentTime = DateMissionSentTime;
    o->DateMissionProcessedTime = DateMissionProcessedTime;
    o->IsSent = IsSent;
    o->IsProcessed = IsProcessed;
    o->State = State;
    // An invalid date is stored as null, which UpdateMissionFromObject() reads back as an invalid
    // one.
    o->DoneDate = DoneDate.isValid() ? amf::Value::date(double(DoneDate.toMSecsSinceEpoch())) : amf::Value::null();
    o->Tentatives = Tentatives;
    o->GPSLat = GPSLat;
    o->GPSLon = GPSLon;
    return amf::Value(amf::ObjectPtr(o));
}

// Values assigned straight to the public fields are not counted; touch() is there to signal them.
quint64 Mission::revision() const
{
    quint64 r = m_revision;
    for (const ColisPtr &c : m_colis)
        r += c->revision();
    return r;
}

size_t Mission::contentHash() const
{
    const auto number = [](double d) { return std::isnan(d) ? size_t(0x7ff8) : qHash(d); };
    const auto text = [](size_t seed, const QString &s) { return qHashMulti(seed, s, s.isNull()); };
    // Covers the fields that toStored() writes. Each step seeds the next, so the order of the
    // parcels matters as well as their contents.
    size_t h = qHashMulti(0, CleMission, CleVoyage, number(DateMissionSentTime), number(DateMissionProcessedTime),
                          IsSent, IsProcessed, Tentatives, number(GPSLat), number(GPSLon),
                          DoneDate.isValid() ? DoneDate.toMSecsSinceEpoch() : qint64(-1));
    for (const QString *s : {&NomTier, &Adresse1, &Adresse2, &CodePostal, &Ville, &Pays, &TypeMission, &DateSent, &State})
        h = text(h, *s);
    h = qHashMulti(h, ColisArray.size());
    for (const ColisPtr &c : ColisArray)
        h = c->contentHash(h);
    return h;
}
