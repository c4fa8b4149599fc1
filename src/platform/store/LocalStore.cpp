#include "LocalStore.h"

#include "LocalStores.h"

#include "../amf/Codec.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <array>

namespace store {

namespace {

// File layout: magic, format version, CRC-16 of the payload (big endian),
// then the payload: one AMF 3 dense array of alternating key texts and
// values. Keys go in the dense part because AMF 3 cannot carry an empty key
// in an associative one.
constexpr char kMagic[4] = {'T', 'R', 'L', 'S'};
constexpr char kVersion = 1;
constexpr qsizetype kHeaderSize = 4 + 1 + 2;

// CRC-16/X-25, the checksum of qChecksum(..., Qt::ChecksumIso3309), a byte at
// a time from a table: a large store (the mission pool) is summed at every
// save, and the nibble-wise one is several times slower.
quint16 checksum(QByteArrayView data)
{
    static const auto table = [] {
        std::array<quint16, 256> t{};
        for (unsigned i = 0; i < 256; ++i) {
            quint16 c = quint16(i);
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? quint16((c >> 1) ^ 0x8408) : quint16(c >> 1);
            t[i] = c;
        }
        return t;
    }();
    quint16 crc = 0xffff;
    for (const char byte : data)
        crc = quint16((crc >> 8) ^ table[(crc ^ quint8(byte)) & 0xff]);
    return quint16(~crc);
}

QByteArray serialise(const QList<QPair<QString, amf::Value>> &entries, const amf::ClassRegistry *registry)
{
    auto array = amf::makeArray();
    array->dense.reserve(entries.size() * 2);
    for (const auto &[key, value] : entries) {
        array->dense.append(amf::Value(key));
        array->dense.append(value);
    }
    amf::CodecOptions options;
    options.registry = registry;
    const QByteArray payload = amf::encodeAmf3(amf::Value(array), options);
    const quint16 crc = checksum(payload);

    QByteArray out;
    out.reserve(kHeaderSize + payload.size());
    out.append(kMagic, 4);
    out.append(kVersion);
    out.append(char(crc >> 8));
    out.append(char(crc & 0xff));
    out.append(payload);
    return out;
}

bool deserialise(const QByteArray &bytes, const amf::ClassRegistry *registry,
                 QList<QPair<QString, amf::Value>> *entries, QString *error)
{
    if (bytes.size() < kHeaderSize || !bytes.startsWith(QByteArray::fromRawData(kMagic, 4))) {
        *error = QStringLiteral("not a store file");
        return false;
    }
    if (bytes.at(4) != kVersion) {
        *error = QStringLiteral("unknown store format %1").arg(int(quint8(bytes.at(4))));
        return false;
    }
    const quint16 crc = quint16((quint8(bytes.at(5)) << 8) | quint8(bytes.at(6)));
    const QByteArray payload = bytes.mid(kHeaderSize);
    if (checksum(payload) != crc) {
        *error = QStringLiteral("checksum mismatch (file cut short or damaged)");
        return false;
    }
    amf::CodecOptions options;
    options.registry = registry;
    QString decodeError;
    const auto value = amf::decodeAmf3(payload, options, &decodeError);
    if (!value) {
        *error = QStringLiteral("undecodable contents: ") + decodeError;
        return false;
    }
    const amf::ArrayPtr array = value->toArray();
    if (!array || array->dense.size() % 2 != 0) {
        *error = QStringLiteral("unexpected contents");
        return false;
    }
    entries->clear();
    for (qsizetype i = 0; i < array->dense.size(); i += 2) {
        if (!array->dense.at(i).isString()) {
            *error = QStringLiteral("unexpected key");
            return false;
        }
        entries->append({array->dense.at(i).toString(), array->dense.at(i + 1)});
    }
    return true;
}

} // namespace

LocalStore::LocalStore(LocalStores *owner, QString name, QString filePath)
    : m_owner(owner)
    , m_name(std::move(name))
    , m_filePath(std::move(filePath))
{}

qsizetype LocalStore::indexOf(const QString &key) const
{
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if (m_entries.at(i).first == key)
            return i;
    }
    return -1;
}

bool LocalStore::contains(const QString &key) const
{
    return indexOf(key) >= 0;
}

amf::Value LocalStore::value(const QString &key) const
{
    const qsizetype i = indexOf(key);
    return i < 0 ? amf::Value() : m_entries.at(i).second;
}

void LocalStore::setValue(const QString &key, const amf::Value &value)
{
    const qsizetype i = indexOf(key);
    if (i < 0)
        m_entries.append({key, value});
    else
        m_entries[i].second = value;
}

bool LocalStore::remove(const QString &key)
{
    const qsizetype i = indexOf(key);
    if (i < 0)
        return false;
    m_entries.removeAt(i);
    return true;
}

QStringList LocalStore::keys() const
{
    QStringList out;
    out.reserve(m_entries.size());
    for (const auto &entry : m_entries)
        out.append(entry.first);
    return out;
}

void LocalStore::load()
{
    QFile file(m_filePath);
    if (!file.exists()) {
        m_fileState = FileState::None;
        return;
    }
    QString reason;
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.readAll();
        if (file.error() == QFileDevice::NoError) {
            if (deserialise(bytes, m_owner->registry(), &m_entries, &reason)) {
                m_fileState = FileState::Loaded;
                return;
            }
        } else {
            reason = file.errorString();
        }
        file.close();
    } else {
        reason = file.errorString();
    }
    m_entries.clear();

    m_error = reason;
    setAside();
    Q_EMIT m_owner->fileSetAside(m_name, m_setAsidePath, m_error);
}

// Never overwrite what could not be read: move it out of the way so that it
// can still be looked at, and start empty.
bool LocalStore::setAside()
{
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    QString target = m_filePath + QStringLiteral(".corrupt-") + stamp;
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = m_filePath + QStringLiteral(".corrupt-") + stamp + QLatin1Char('-') + QString::number(n);
    if (QFile::rename(m_filePath, target)) {
        m_fileState = FileState::SetAside;
        m_setAsidePath = target;
        return true;
    }
    if (m_fileState != FileState::Unreadable) {
        m_fileState = FileState::Unreadable;
        m_error += QStringLiteral("; could not be set aside");
    }
    return false;
}

bool LocalStore::flush()
{
    if (m_fileState == FileState::Unreadable && QFileInfo::exists(m_filePath) && !setAside()) {
        m_error = QStringLiteral("the unreadable file %1 is kept; not overwritten").arg(m_filePath);
        Q_EMIT m_owner->flushFailed(m_name, m_error);
        return false;
    }
    if (!QDir().mkpath(m_owner->folder())) {
        m_error = QStringLiteral("cannot make the folder %1").arg(m_owner->folder());
        Q_EMIT m_owner->flushFailed(m_name, m_error);
        return false;
    }
    QSaveFile file(m_filePath);
    const QByteArray bytes = serialise(m_entries, m_owner->registry());
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        m_error = file.errorString();
        file.cancelWriting();
        Q_EMIT m_owner->flushFailed(m_name, m_error);
        return false;
    }
    m_fileState = FileState::Loaded;
    m_error.clear();
    return true;
}

bool LocalStore::clear()
{
    m_entries.clear();
    if (QFileInfo::exists(m_filePath) && !QFile::remove(m_filePath)) {
        m_error = QStringLiteral("cannot remove %1").arg(m_filePath);
        return false;
    }
    m_fileState = FileState::None;
    m_error.clear();
    return true;
}

} // namespace store
