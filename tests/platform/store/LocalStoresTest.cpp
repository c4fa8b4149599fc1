/*
 * Writes stores through one manager and reads them back through another, so that what is compared
 * has passed through the disk and not a cache. Around that round trip it checks how store names
 * map to files, how damaged files are moved aside and reported, and how a failed write leaves the
 * earlier file intact. The fixture gives each test its own temporary folder and a registry that
 * the managers point to.
 */
#include "platform/amf/ClassRegistry.h"
#include "platform/amf/Codec.h"
#include "platform/amf/Record.h"
#include "platform/store/LocalStore.h"
#include "platform/store/LocalStores.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <csignal>
#include <cmath>
#include <sys/resource.h>

namespace {

// A record with one field each of text, integer, double and boolean type, so that a round trip
// through a store covers all four. The fixture registers it under "test.StoredNote".
class StoredNote : public amf::RecordOf<StoredNote>
{
public:
    QString text;
    std::int32_t count = 0;
    double ratio = 0;
    bool flag = false;
    static const amf::FieldTable &table()
    {
        static const amf::FieldTable t{amf::field("text", &StoredNote::text), amf::field("count", &StoredNote::count),
                                       amf::field("ratio", &StoredNote::ratio), amf::field("flag", &StoredNote::flag)};
        return t;
    }
};

class LocalStoresTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test works without its
        // folder. The stores folder itself is not made here; the stores create it when they need
        // it.
        ASSERT_TRUE(dir.isValid());
        folder = dir.filePath(QStringLiteral("stores"));
        registry.add<StoredNote>(QStringLiteral("test.StoredNote"));
    }

    // A manager as a later run of the application makes it: nothing cached.
    std::unique_ptr<store::LocalStores> freshStores()
    {
        // The manager gets only a pointer to the registry. That is a fixture member, so it
        // outlives the managers, which are locals of the tests.
        return std::make_unique<store::LocalStores>(folder, &registry);
    }

    // Encodings compare values structurally, references included.
    QByteArray bytesOf(const amf::Value &v) const
    {
        amf::CodecOptions options;
        options.registry = &registry;
        return amf::encodeAmf3(v, options);
    }

    QStringList filesUnder(const QString &root) const
    {
        QStringList out;
        QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        // Paths are relative to the root and sorted, so the result depends neither on the
        // temporary folder's name nor on the listing order.
        while (it.hasNext())
            out << QDir(root).relativeFilePath(it.next());
        out.sort();
        return out;
    }

    QTemporaryDir dir;
    QString folder;
    amf::ClassRegistry registry;
};

amf::Value sampleMap()
{
    auto a = amf::makeArray();
    a->associative.append({QStringLiteral("cle"), amf::Value("v")});
    a->associative.append({QStringLiteral("n"), amf::Value(3)});
    return amf::Value(a);
}

TEST_F(LocalStoresTest, EveryKindOfValueComesBackAfterAFlush)
{
    // Edge values are included: 2^40 is beyond AMF3's 29-bit integers, and the byte array is given
    // its length of 3 because it starts with a zero byte. Null is a stored value in its own right,
    // and a key may be empty.
    const QList<QPair<QString, amf::Value>> cases = {
        {QStringLiteral("map"), sampleMap()},
        {QStringLiteral("array"), amf::Value(amf::makeArray({amf::Value("a"), amf::Value(2), amf::Value(true)}))},
        {QStringLiteral("list"), amf::Value(amf::makeList({amf::Value("x")}))},
        {QStringLiteral("integer"), amf::Value(-42)},
        {QStringLiteral("real"), amf::Value(2.5)},
        {QStringLiteral("large"), amf::Value(std::int64_t(1) << 40)},
        {QStringLiteral("true"), amf::Value(true)},
        {QStringLiteral("false"), amf::Value(false)},
        {QStringLiteral("text"), amf::Value(QStringLiteral("Reçu par le TMS"))},
        {QStringLiteral("empty text"), amf::Value(QStringLiteral(""))},
        {QStringLiteral("bytes"), amf::Value(QByteArray("\x00\x01\xff", 3))},
        {QStringLiteral("date"), amf::Value::date(1741183629045.0)},
        {QStringLiteral("null"), amf::Value::null()},
        {QString(), amf::Value("the empty key")},
    };
    {
        // The inner block ends the first manager before the second is made, so the second has only
        // the file to read from.
        auto stores = freshStores();
        store::LocalStore *s = stores->open(QStringLiteral("kinds"));
        for (const auto &[key, value] : cases)
            s->setValue(key, value);
        ASSERT_TRUE(s->flush()) << s->errorString().toStdString();
    }
    auto stores = freshStores();
    store::LocalStore *s = stores->open(QStringLiteral("kinds"));
    EXPECT_EQ(s->fileState(), store::LocalStore::FileState::Loaded);
    // Compares the number of keys as well, 14 here, since the loop below would not notice an extra
    // one.
    EXPECT_EQ(s->keys().size(), cases.size());
    for (const auto &[key, value] : cases) {
        SCOPED_TRACE(key.toStdString());
        // A stored null must count as present, while a key that was never written gives undefined,
        // as the last check shows.
        ASSERT_TRUE(s->contains(key));
        EXPECT_EQ(bytesOf(s->value(key)), bytesOf(value));
    }
    EXPECT_TRUE(s->value(QStringLiteral("list")).toArray()->wrapped);
    EXPECT_TRUE(s->value(QStringLiteral("never written")).isUndefined());
}

TEST_F(LocalStoresTest, RecordReadBackKeepsItsClass)
{
    {
        auto note = amf::make<StoredNote>();
        note->text = QStringLiteral("colis");
        note->count = 7;
        note->ratio = 0.1;
        note->flag = true;
        auto stores = freshStores();
        store::LocalStore *s = stores->open(QStringLiteral("records"));
        s->setValue(QStringLiteral("note"), amf::Value(note));
        // The same record is stored once directly and once inside a list, so its class has to
        // survive in both places.
        s->setValue(QStringLiteral("notes"), amf::Value(amf::makeList({amf::Value(note)})));
        ASSERT_TRUE(s->flush());
    }
    auto stores = freshStores();
    store::LocalStore *s = stores->open(QStringLiteral("records"));
    auto note = s->value(QStringLiteral("note")).as<StoredNote>();
    ASSERT_TRUE(note);
    EXPECT_EQ(note->text, QStringLiteral("colis"));
    EXPECT_EQ(note->count, 7);
    // Exact equality is meant: a double is stored in full, so even 0.1, which has no exact binary
    // form, comes back with the same bits.
    EXPECT_EQ(note->ratio, 0.1);
    EXPECT_TRUE(note->flag);
    const amf::ArrayPtr notes = s->value(QStringLiteral("notes")).toArray();
    ASSERT_TRUE(notes && notes->dense.size() == 1);
    EXPECT_TRUE(notes->dense.at(0).as<StoredNote>());
}

TEST_F(LocalStoresTest, OneStorePerNameAndClearErasesTheFile)
{
    auto stores = freshStores();
    store::LocalStore *a = stores->open(QStringLiteral("menu"));
    // Two opens of one name share one object, so changes made through either are seen by both.
    // Names differ by case: "Menu" is another store.
    EXPECT_EQ(stores->open(QStringLiteral("menu")), a);
    EXPECT_NE(stores->open(QStringLiteral("Menu")), a);

    a->setValue(QStringLiteral("crcMenu"), amf::Value(""));
    ASSERT_TRUE(a->flush());
    ASSERT_TRUE(QFile::exists(a->filePath()));
    // Removes the file at once, with no flush needed; the fresh manager below confirms that
    // nothing comes back.
    EXPECT_TRUE(a->clear());
    EXPECT_TRUE(a->isEmpty());
    EXPECT_FALSE(QFile::exists(a->filePath()));
    EXPECT_TRUE(freshStores()->open(QStringLiteral("menu"))->isEmpty());
}

TEST_F(LocalStoresTest, NamesStayInsideTheFolderAndApart)
{
    // Chosen so that a simple mapping would merge or misplace some of them. "%4denu" looks like an
    // escaped "Menu", as 4D is the code of M. The 300-character names differ only in their last
    // character, past the 200 allowed for a file name. Lone surrogates are often converted to
    // U+FFFD, which is a name here as well.
    const QStringList names = {
        QStringLiteral("../x"), QStringLiteral("/"), QStringLiteral("a/b"), QStringLiteral(".."),
        QStringLiteral("."), QStringLiteral(""), QStringLiteral("..\\..\\y"), QStringLiteral("/etc/passwd"),
        QStringLiteral("menu"), QStringLiteral("Menu"), QStringLiteral("MENU"), QStringLiteral("%4D"),
        QStringLiteral("%4denu"), QStringLiteral("a b"), QStringLiteral("é"), QStringLiteral("C:x"),
        QString(300, QLatin1Char('a')), QString(300, QLatin1Char('a')) + QLatin1Char('b'),
        QStringLiteral("SaaS-U-C-_offline_suivi_clt_sv"),
        // Not valid UTF-16: lone surrogates, which UTF-8 cannot hold.
        QString(QChar(0xD800)), QString(QChar(0xDC00)), QString(QChar(0xFFFD)), QStringLiteral("%uD800"),
        QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b"), QStringLiteral("a") + QChar(0xDBFF) + QStringLiteral("b"),
        QString(300, QLatin1Char('a')) + QChar(0xD800), QString(300, QLatin1Char('a')) + QChar(0xDC00),
        QString::fromUtf16(u"\U0001F69A"), // a pair, which is valid
    };
    // Files beside the folder must not appear.
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/sub")));
    {
        auto stores = freshStores();
        for (int i = 0; i < names.size(); ++i) {
            const QString &name = names.at(i);
            store::LocalStore *s = stores->open(name);
            // Each store holds its own index, so if two names shared a file, the later one would
            // overwrite the earlier and the read at the end would show the wrong number.
            s->setValue(QStringLiteral("name"), amf::Value(i));
            ASSERT_TRUE(s->flush()) << name.toStdString();
            EXPECT_EQ(QFileInfo(s->filePath()).absolutePath(), QFileInfo(folder).absoluteFilePath());
        }
    }
    // Counted from the folder above, then again inside the stores folder. A file that got out
    // through "../x" would appear in the first count but be missing from the second.
    EXPECT_EQ(filesUnder(dir.path()).size(), names.size());
    const QStringList inFolder = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    EXPECT_EQ(inFolder.size(), names.size());
    // Lower-casing imitates a file system that ignores case: "menu", "Menu" and "MENU" must have
    // file names that differ in more than case.
    QSet<QString> folded;
    for (const QString &f : inFolder)
        folded.insert(f.toLower());
    EXPECT_EQ(folded.size(), names.size()) << "two names meet on a case-insensitive file system";
    for (const QString &f : inFolder)
        EXPECT_LE(f.size(), 200) << f.toStdString();

    auto stores = freshStores();
    for (int i = 0; i < names.size(); ++i)
        EXPECT_EQ(stores->open(names.at(i))->value(QStringLiteral("name")).toInt(), i) << i;
}

TEST_F(LocalStoresTest, TruncatedFileIsSetAsideAndReported)
{
    QByteArray original;
    QString path;
    {
        auto stores = freshStores();
        store::LocalStore *s = stores->open(QStringLiteral("MissionPool"));
        s->setValue(QStringLiteral("MissionPool"), amf::Value(amf::makeArray({amf::Value("m1"), amf::Value("m2")})));
        ASSERT_TRUE(s->flush());
        path = s->filePath();
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        original = f.readAll();
    }
    // The cuts are one byte short, half the file, three bytes and nothing. The last leaves an
    // empty file, which must be treated as damaged and not as a store that was never written.
    for (const qsizetype cut : {original.size() - 1, original.size() / 2, qsizetype(3), qsizetype(0)}) {
        SCOPED_TRACE(cut);
        QDir(folder).removeRecursively();
        // The folder was removed to drop the previous round's files, and QFile does not create
        // missing folders when it opens a file.
        QDir().mkpath(folder);
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(original.left(cut));
        }
        auto stores = freshStores();
        // Connected before the open, because the signal is sent while the store is being opened.
        QSignalSpy spy(stores.get(), &store::LocalStores::fileSetAside);
        store::LocalStore *s = stores->open(QStringLiteral("MissionPool"));
        EXPECT_EQ(s->fileState(), store::LocalStore::FileState::SetAside);
        EXPECT_TRUE(s->isEmpty());
        ASSERT_EQ(spy.count(), 1);
        EXPECT_EQ(spy.at(0).at(0).toString(), QStringLiteral("MissionPool"));
        EXPECT_EQ(spy.at(0).at(1).toString(), s->setAsidePath());
        EXPECT_TRUE(s->setAsidePath().startsWith(path + QStringLiteral(".corrupt-")));
        QFile aside(s->setAsidePath());
        ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
        // The moved copy holds exactly the damaged bytes, so whatever can still be recovered from
        // them is kept.
        EXPECT_EQ(aside.readAll(), original.left(cut));

        // Writing afresh leaves the set-aside copy alone.
        s->setValue(QStringLiteral("k"), amf::Value(1));
        ASSERT_TRUE(s->flush());
        EXPECT_TRUE(QFile::exists(s->setAsidePath()));
        EXPECT_EQ(freshStores()->open(QStringLiteral("MissionPool"))->value(QStringLiteral("k")).toInt(), 1);
    }
}

// Where the application's log goes in a test.
QStringList &capturedLog()
{
    // A Qt message handler is a plain function pointer, so the lambda that serves as one cannot
    // capture a local list; it reaches this one through the function.
    static QStringList log;
    return log;
}

TEST_F(LocalStoresTest, ASetAsideStoreIsLoggedOnceWithItsFile)
{
    QString path;
    {
        auto stores = freshStores();
        store::LocalStore *s = stores->open(QStringLiteral("menu"));
        s->setValue(QStringLiteral("crcMenu"), amf::Value("42"));
        ASSERT_TRUE(s->flush());
        path = s->filePath();
    }
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("TRLS\x01\x00");
    }
    // The list lasts as long as the process, so lines from an earlier test or repetition must go
    // first.
    capturedLog().clear();
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        if (type == QtWarningMsg)
            capturedLog().append(text);
    });
    auto stores = freshStores();
    store::LocalStore *s = stores->open(QStringLiteral("menu"));
    // Answered with the store already open, so the file is not examined again and no second
    // warning is logged.
    stores->open(QStringLiteral("menu"));
    freshStores()->open(QStringLiteral("menu")); // a later run finds no bad file
    // Put back before the assertions, as a failing ASSERT returns at once and would otherwise
    // leave the capturing handler installed for later tests.
    qInstallMessageHandler(previous);

    ASSERT_EQ(s->fileState(), store::LocalStore::FileState::SetAside);
    ASSERT_EQ(capturedLog().size(), 1) << capturedLog().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(capturedLog().at(0).contains(QStringLiteral("menu")));
    EXPECT_TRUE(capturedLog().at(0).contains(s->setAsidePath())) << capturedLog().at(0).toStdString();
}

TEST_F(LocalStoresTest, UnreadableContentsAreSetAside)
{
    const QList<QPair<const char *, QByteArray>> cases = {
        {"not a store", QByteArray("<xml/>")},
        {"future format", QByteArray("TRLS\x02\x00\x00\x01", 8)},
        {"flipped byte", QByteArray()}, // made below from a real file
    };
    // Each pair is taken by copy, so the loop body can replace the empty bytes with a damaged real
    // file without touching the constant list.
    for (auto [label, bytes] : cases) {
        SCOPED_TRACE(label);
        QDir(folder).removeRecursively();
        QString path;
        {
            auto stores = freshStores();
            store::LocalStore *s = stores->open(QStringLiteral("config"));
            s->setValue(QStringLiteral("periodGPSValue"), amf::Value(5));
            ASSERT_TRUE(s->flush());
            path = s->filePath();
        }
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        if (bytes.isEmpty()) {
            bytes = f.readAll();
            // Flips the lowest bit of the last byte, for example 0x41 to 0x40. The length stays
            // the same, so a check of the size alone would not notice.
            bytes[bytes.size() - 1] = char(bytes.at(bytes.size() - 1) ^ 0x01);
        }
        f.resize(0);
        // Reading left the position at the old end; without going back to the start, the write
        // would leave a run of zero bytes before the contents.
        f.seek(0);
        f.write(bytes);
        f.close();
        auto stores = freshStores();
        store::LocalStore *s = stores->open(QStringLiteral("config"));
        EXPECT_EQ(s->fileState(), store::LocalStore::FileState::SetAside);
        EXPECT_FALSE(s->errorString().isEmpty());
        EXPECT_TRUE(s->isEmpty());
    }
}

TEST_F(LocalStoresTest, FailedFlushKeepsTheOldFile)
{
    QString path;
    QByteArray before;
    auto stores = freshStores();
    QSignalSpy failed(stores.get(), &store::LocalStores::flushFailed);
    store::LocalStore *s = stores->open(QStringLiteral("MissionPool"));
    s->setValue(QStringLiteral("MissionPool"), amf::Value("old"));
    ASSERT_TRUE(s->flush());
    path = s->filePath();
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        before = f.readAll();
    }

    // The device runs out of room in the middle of the new file: a file size
    // limit makes the write fail even for root.
    s->setValue(QStringLiteral("MissionPool"), amf::Value(QString(64 * 1024, QLatin1Char('x'))));
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Going over the file size limit raises SIGXFSZ, which kills the process by default. Ignored,
    // it lets the write fail with an error instead, so this must come before the limit is lowered.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit changes; with the hard limit untouched, an ordinary user can raise it
    // again. 4096 bytes is far less than the 65536 characters to be stored.
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is kept and checked only after the limit is restored, since other files written
    // meanwhile, such as a test log, would fall under it too.
    const bool flushed = s->flush();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(flushed);
    EXPECT_FALSE(s->errorString().isEmpty());
    EXPECT_EQ(failed.count(), 1);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 1) << "no half-written file left behind";
    EXPECT_EQ(freshStores()->open(QStringLiteral("MissionPool"))->value(QStringLiteral("MissionPool")).toString(),
              QStringLiteral("old"));
    // What the user entered is still held and goes out at the next flush.
    EXPECT_EQ(s->value(QStringLiteral("MissionPool")).toString().size(), 64 * 1024);
    // The same store object must recover once there is room: an earlier failure does not block
    // later flushes.
    EXPECT_TRUE(s->flush());
}

} // namespace
