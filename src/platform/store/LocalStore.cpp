#include "LocalStore.h"

#include "LocalStores.h"

#include "../amf/Codec.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSaveFile>

#include <algorithm>
#include <array>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcStore, "trelmo.store")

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

// Fills entries when given; without, only tells whether the bytes read back.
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
    const QByteArrayView payload = QByteArrayView(bytes).sliced(kHeaderSize);
    if (checksum(payload) != crc) {
        *error = QStringLiteral("checksum mismatch (file cut short or damaged)");
        return false;
    }
    amf::CodecOptions options;
    options.registry = registry;
    options.maxDepth = LocalStore::kMaxValueDepth + 1; // the array that holds the entries
    QString decodeError;
    qsizetype consumed = 0;
    const auto value = amf::decodeAmf3Prefix(payload.data(), payload.size(), &consumed, options, &decodeError);
    if (!value) {
        *error = QStringLiteral("undecodable contents: ") + decodeError;
        return false;
    }
    const amf::ArrayPtr array = value->toArray();
    QList<QPair<QString, amf::Value>> read;
    bool ok = consumed == payload.size() && array && array->dense.size() % 2 == 0;
    *error = QStringLiteral("unexpected contents");
    for (qsizetype i = 0; ok && i < array->dense.size(); i += 2) {
        if (!array->dense.at(i).isString()) {
            *error = QStringLiteral("unexpected key");
            ok = false;
            break;
        }
        read.append({array->dense.at(i).toString(), array->dense.at(i + 1)});
    }
    if (!ok)
        return false;
    error->clear();
    if (entries)
        *entries = std::move(read);
    return true;
}

QString systemError(int code)
{
    return qt_error_string(code);
}

enum class ReadOutcome {
    Missing, // no file of that name
    Read,
    TooLarge,
    Failed, // could not be opened or read: nothing is known of its bytes
};

// Reads the whole file, refusing links and anything but a plain file, and a
// file above the cap before reading any of it.
ReadOutcome readStoreFile(const QString &path, QByteArray *out, QString *reason)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat st {};
    if (::lstat(native.constData(), &st) != 0) {
        const int code = errno;
        // No such file, or a part of its folder that is not a folder: there is
        // no file to keep, and a later flush may make the folder.
        if (code == ENOENT || code == ENOTDIR)
            return ReadOutcome::Missing;
        *reason = systemError(code);
        return ReadOutcome::Failed;
    }
    if (S_ISLNK(st.st_mode)) {
        *reason = QStringLiteral("the store path is a symbolic link; refused");
        return ReadOutcome::Failed;
    }
    if (!S_ISREG(st.st_mode)) {
        *reason = QStringLiteral("the store path is not a plain file");
        return ReadOutcome::Failed;
    }
    const int fd = ::open(native.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        *reason = systemError(errno);
        return ReadOutcome::Failed;
    }
    ReadOutcome outcome = ReadOutcome::Read;
    if (::fstat(fd, &st) != 0) {
        *reason = systemError(errno);
        outcome = ReadOutcome::Failed;
    } else if (!S_ISREG(st.st_mode)) {
        *reason = QStringLiteral("the store path is not a plain file");
        outcome = ReadOutcome::Failed;
    } else if (st.st_size > LocalStore::kMaxFileBytes) {
        *reason = QStringLiteral("file of %1 bytes, above the %2 bytes a store may hold")
                      .arg(qint64(st.st_size))
                      .arg(LocalStore::kMaxFileBytes);
        outcome = ReadOutcome::TooLarge;
    } else {
        out->resize(qsizetype(st.st_size));
        qsizetype got = 0;
        while (got < out->size()) {
            const ssize_t n = ::read(fd, out->data() + got, size_t(out->size() - got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                *reason = systemError(errno);
                outcome = ReadOutcome::Failed;
                break;
            }
            if (n == 0)
                break; // cut short since: the checksum tells
            got += n;
        }
        out->truncate(got);
    }
    ::close(fd);
    if (outcome == ReadOutcome::Failed)
        out->clear();
    return outcome;
}

bool isLinkOrNotFile(const QString &path, QString *reason)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    if (S_ISLNK(st.st_mode)) {
        *reason = QStringLiteral("the store path %1 is a symbolic link; not written").arg(path);
        return true;
    }
    if (!S_ISREG(st.st_mode)) {
        *reason = QStringLiteral("the store path %1 is not a plain file; not written").arg(path);
        return true;
    }
    return false;
}

bool isDiskFull(const QFileDevice &file)
{
    // Qt reports ENOSPC as a resource error; a quota reads the same.
    return file.error() == QFileDevice::ResourceError || errno == ENOSPC || errno == EDQUOT;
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
    removeStaleTemporaries();
    QByteArray bytes;
    QString reason;
    switch (readStoreFile(m_filePath, &bytes, &reason)) {
    case ReadOutcome::Missing:
        m_fileState = FileState::None;
        return;
    case ReadOutcome::Failed:
        // Nothing says the file is bad: keep it as it is for a later run.
        m_entries.clear();
        m_fileState = FileState::Unreadable;
        m_error = reason;
        qCWarning(lcStore).noquote() << QStringLiteral("store %1 could not be read from %2 (%3); it is kept and not "
                                                       "written in this run")
                                            .arg(m_name, m_filePath, reason);
        Q_EMIT m_owner->fileUnreadable(m_name, m_error);
        return;
    case ReadOutcome::TooLarge:
        break;
    case ReadOutcome::Read:
        if (deserialise(bytes, m_owner->registry(), &m_entries, &reason)) {
            m_fileState = FileState::Loaded;
            return;
        }
        break;
    }
    m_entries.clear();
    m_error = reason;
    if (setAside()) {
        qCWarning(lcStore).noquote()
            << QStringLiteral("store %1 was unreadable (%2); set aside as %3").arg(m_name, reason, m_setAsidePath);
    } else {
        qCWarning(lcStore).noquote()
            << QStringLiteral("store %1 is unreadable (%2) and stays as %3").arg(m_name, reason, m_filePath);
    }
    Q_EMIT m_owner->fileSetAside(m_name, m_setAsidePath, m_error);
}

// A write cut short (the application killed during a flush) leaves its
// temporary file, named after the store's file and six letters or digits.
void LocalStore::removeStaleTemporaries() const
{
    const QFileInfo info(m_filePath);
    QDir folder = info.dir();
    if (!folder.exists())
        return;
    const QString prefix = info.fileName() + QLatin1Char('.');
    // Names compared by hand: a wildcard filter would compile a pattern at
    // every opening, and a first screen may wait for one.
    QDirIterator entries(folder.path(), QDir::Files | QDir::Hidden | QDir::System);
    while (entries.hasNext()) {
        const QString name = entries.nextFileInfo().fileName();
        if (name.size() != prefix.size() + 6 || !name.startsWith(prefix))
            continue;
        const QStringView tail = QStringView(name).sliced(prefix.size());
        const bool temporary = std::all_of(tail.begin(), tail.end(), [](QChar c) {
            return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
                || (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
        });
        if (temporary && folder.remove(name))
            qCInfo(lcStore).noquote() << "removed" << folder.filePath(name) << "left by an interrupted write";
    }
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
    auto fail = [this](const QString &reason) {
        m_error = reason;
        qCWarning(lcStore).noquote() << "store" << m_name << "not written:" << reason;
        Q_EMIT m_owner->flushFailed(m_name, m_error);
        return false;
    };
    if (m_fileState == FileState::Unreadable)
        return fail(QStringLiteral("the file %1 could not be read in this run; it is kept, not overwritten")
                        .arg(m_filePath));
    if (!m_owner->ensureFolder())
        return fail(QStringLiteral("cannot make the folder %1").arg(m_owner->folder()));
    QString reason;
    if (isLinkOrNotFile(m_filePath, &reason))
        return fail(reason);
    const QByteArray bytes = serialise(m_entries, m_owner->registry());
    if (bytes.size() > kMaxFileBytes)
        return fail(QStringLiteral("%1 bytes, above the %2 bytes a store may hold").arg(bytes.size()).arg(kMaxFileBytes));
    // Never write what the next run could not read back (a value nested
    // deeper than the reader takes).
    QString unreadable;
    if (!deserialise(bytes, m_owner->registry(), nullptr, &unreadable))
        return fail(QStringLiteral("the values could not be read back: ") + unreadable);

    QSaveFile file(m_filePath);
    // Readable by the user only; the temporary file gets it before any byte.
    const bool opened = file.open(QIODevice::WriteOnly)
        && file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    errno = 0;
    if (!opened || file.write(bytes) != bytes.size() || !file.commit()) {
        const bool full = isDiskFull(file);
        const QString why = file.errorString();
        file.cancelWriting();
        if (full)
            return fail(QStringLiteral("disk full: no room left on the device for %1 bytes; the previous file is kept")
                            .arg(bytes.size()));
        return fail(why);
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
