#include "LocalStores.h"

#include "LocalStore.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace store {

namespace {

// Well under the usual 255-byte limit of a file name, with room for the
// ".corrupt-<stamp>" of a set-aside file.
constexpr qsizetype kMaxEncoded = 180;

bool isKept(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

} // namespace

LocalStores::LocalStores(const QString &folder, const amf::ClassRegistry *registry, QObject *parent)
    : QObject(parent)
    , m_folder(QDir::cleanPath(folder))
    , m_registry(registry)
{}

LocalStores::~LocalStores() = default;

QString LocalStores::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/stores");
}

QString LocalStores::fileNameFor(const QString &name)
{
    static const char hex[] = "0123456789ABCDEF";
    QByteArray encoded;
    encoded.reserve(name.size());
    auto appendBytes = [&](const QByteArray &utf8) {
        for (const char c : utf8) {
            if (isKept(c)) {
                encoded.append(c);
            } else {
                encoded.append('%');
                encoded.append(hex[quint8(c) >> 4]);
                encoded.append(hex[quint8(c) & 0xf]);
            }
        }
    };
    // UTF-8 has no form for a lone surrogate (it would become U+FFFD, and
    // two such names would meet): it is written "%u" and its code unit. A
    // "u" never follows "%" in a byte's escape, whose digits are upper case.
    bool validUtf16 = true;
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t u = name.at(i).unicode();
        if (QChar::isHighSurrogate(u) && i + 1 < name.size() && QChar::isLowSurrogate(name.at(i + 1).unicode())) {
            ++i;
            continue;
        }
        if (!QChar::isSurrogate(u))
            continue;
        validUtf16 = false;
        appendBytes(QStringView(name).sliced(runStart, i - runStart).toUtf8());
        encoded.append("%u");
        for (int shift = 12; shift >= 0; shift -= 4)
            encoded.append(hex[(u >> shift) & 0xf]);
        runStart = i + 1;
    }
    appendBytes(QStringView(name).sliced(runStart).toUtf8());
    if (encoded.isEmpty()) {
        encoded = "%"; // no other name encodes to a lone "%"
    } else if (encoded.size() > kMaxEncoded) {
        // "~" never appears in a plain encoding, so these cannot meet one.
        // The plain encoding is as distinct as the name, surrogates included.
        const QByteArray whole = validUtf16 ? name.toUtf8() : encoded;
        const QByteArray digest = QCryptographicHash::hash(whole, QCryptographicHash::Sha256).toHex();
        QByteArray head = encoded.left(kMaxEncoded - digest.size() - 1);
        encoded = head + '~' + digest;
    }
    return QString::fromLatin1(encoded) + QStringLiteral(".store");
}

bool LocalStores::ensureFolder()
{
    if (m_folderReady && QFileInfo(m_folder).isDir())
        return true;
    const QFileInfo info(m_folder);
    if (!info.exists()) {
        if (!QDir().mkpath(info.absolutePath()))
            return false;
        // Made with the user's rights only from the start; an existing folder
        // is narrowed below.
        if (!QDir().mkdir(m_folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner)
            && !QFileInfo(m_folder).isDir())
            return false;
    } else if (!info.isDir()) {
        return false;
    }
    QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    m_folderReady = true;
    return true;
}

LocalStore *LocalStores::open(const QString &name)
{
    auto it = m_stores.find(name);
    if (it != m_stores.end())
        return it->second.get();
    std::unique_ptr<LocalStore> store(new LocalStore(this, name, m_folder + QLatin1Char('/') + fileNameFor(name)));
    LocalStore *raw = store.get();
    m_stores.emplace(name, std::move(store));
    raw->load();
    return raw;
}

} // namespace store
