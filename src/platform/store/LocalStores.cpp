#include "LocalStores.h"

#include "LocalStore.h"

#include <QCryptographicHash>
#include <QDir>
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
    const QByteArray utf8 = name.toUtf8();
    QByteArray encoded;
    encoded.reserve(utf8.size());
    for (const char c : utf8) {
        if (isKept(c)) {
            encoded.append(c);
        } else {
            encoded.append('%');
            encoded.append(hex[quint8(c) >> 4]);
            encoded.append(hex[quint8(c) & 0xf]);
        }
    }
    if (encoded.isEmpty()) {
        encoded = "%"; // no other name encodes to a lone "%"
    } else if (encoded.size() > kMaxEncoded) {
        // "~" never appears in a plain encoding, so these cannot meet one.
        const QByteArray digest = QCryptographicHash::hash(utf8, QCryptographicHash::Sha256).toHex();
        QByteArray head = encoded.left(kMaxEncoded - digest.size() - 1);
        encoded = head + '~' + digest;
    }
    return QString::fromLatin1(encoded) + QStringLiteral(".store");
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
