// Faults of the device around the store files: opens that fail, links and
// folders in the way, a write killed halfway, a full disk, values at the
// reader's limits. The faults that need a process of their own (a lowered
// file limit, other rights, a private mount) run in a forked child that
// reports through its exit code.

#include "platform/amf/Codec.h"
#include "platform/store/LocalStore.h"
#include "platform/store/LocalStores.h"

#include <QDebug>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <functional>

#include <csignal>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using store::LocalStore;

constexpr int kSkipped = 77;

// Runs body in a forked child; its return value is the child's exit code,
// -1 when it died of a signal.
int inChild(const std::function<int()> &body)
{
    const pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(body());
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid)
        return -2;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class LocalStoreFaultTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        folder = dir.filePath(QStringLiteral("stores"));
    }

    std::unique_ptr<store::LocalStores> freshStores() const
    {
        return std::make_unique<store::LocalStores>(folder, nullptr);
    }

    // A healthy store "config" on the device; returns its file.
    QString writeHealthyStore()
    {
        auto stores = freshStores();
        LocalStore *s = stores->open(QStringLiteral("config"));
        s->setValue(QStringLiteral("periodGPSValue"), amf::Value(5));
        s->setValue(QStringLiteral("lastGPSDate"), amf::Value("06/03/2025 24:30"));
        EXPECT_TRUE(s->flush());
        return s->filePath();
    }

    QStringList folderEntries() const
    {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    QTemporaryDir dir;
    QString folder;
};

// What a child checks after its open failed: nothing read, the file kept,
// and a flush refused so that the file is not replaced by an empty store.
int checkUnreadable(store::LocalStores &stores)
{
    // Plain counters: a child has no business with the test's event loop.
    int unreadable = 0;
    int setAside = 0;
    QObject::connect(&stores, &store::LocalStores::fileUnreadable, [&] { ++unreadable; });
    QObject::connect(&stores, &store::LocalStores::fileSetAside, [&] { ++setAside; });
    LocalStore *s = stores.open(QStringLiteral("config"));
    if (s->fileState() != LocalStore::FileState::Unreadable)
        return 10 + int(s->fileState());
    if (s->errorString().isEmpty() || !s->isEmpty())
        return 20;
    if (unreadable != 1 || setAside != 0)
        return 21;
    s->setValue(QStringLiteral("periodGPSValue"), amf::Value(9));
    if (s->flush())
        return 22;
    return 0; // the parent compares the bytes: this child may not read them
}

TEST_F(LocalStoreFaultTest, OpenFailuresLeaveTheFileInPlace)
{
    const QString path = writeHealthyStore();
    const QByteArray before = readAll(path);
    ASSERT_FALSE(before.isEmpty());

    struct Case
    {
        const char *label;
        std::function<int()> child;
    };
    const Case cases[] = {
        {"no file descriptor left",
         [&] {
             // The store logs its failure: have the logging's text stream
             // made once while the sanitizer's checks can still open files.
             {
                 QString sink;
                 QDebug(&sink) << QStringLiteral("warm");
             }
             rlimit small{64, 64};
             if (::setrlimit(RLIMIT_NOFILE, &small) != 0)
                 return kSkipped;
             while (::dup(0) >= 0) {
             }
             if (errno != EMFILE)
                 return kSkipped;
             auto stores = freshStores();
             return checkUnreadable(*stores);
         }},
        {"permission denied",
         [&] {
             if (::chmod(QFile::encodeName(path).constData(), 0) != 0)
                 return kSkipped;
             // Root reads whatever the rights say: take an ordinary user's.
             if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
                 return kSkipped;
             if (::access(QFile::encodeName(path).constData(), R_OK) == 0)
                 return kSkipped;
             auto stores = freshStores();
             return checkUnreadable(*stores);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        const int code = inChild(c.child);
        ::chmod(QFile::encodeName(path).constData(), 0600);
        if (code == kSkipped) {
            ADD_FAILURE() << "the fault could not be set up here";
            continue;
        }
        EXPECT_EQ(code, 0);
        // Byte for byte in place, not renamed, nothing beside it.
        EXPECT_EQ(readAll(path), before);
        EXPECT_EQ(folderEntries(), QStringList{QFileInfo(path).fileName()});
        auto stores = freshStores();
        LocalStore *s = stores->open(QStringLiteral("config"));
        EXPECT_EQ(s->fileState(), LocalStore::FileState::Loaded);
        EXPECT_EQ(s->value(QStringLiteral("periodGPSValue")).toInt(), 5);
    }
}

TEST_F(LocalStoreFaultTest, ALinkOrAFolderInPlaceIsNeitherReadNorReplaced)
{
    // A healthy store elsewhere that the link points to.
    const QString target = writeHealthyStore();
    const QByteArray targetBytes = readAll(target);
    const QString moved = dir.filePath(QStringLiteral("elsewhere.store"));
    ASSERT_TRUE(QFile::rename(target, moved));

    struct Case
    {
        const char *label;
        std::function<bool(const QString &)> make;
    };
    const Case cases[] = {
        {"symbolic link", [&](const QString &p) { return QFile::link(moved, p); }},
        {"folder", [](const QString &p) { return QDir().mkpath(p); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        QFile::remove(target);
        QDir(target).removeRecursively();
        ASSERT_TRUE(c.make(target));
        auto stores = freshStores();
        QSignalSpy unreadable(stores.get(), &store::LocalStores::fileUnreadable);
        LocalStore *s = stores->open(QStringLiteral("config"));
        EXPECT_EQ(s->fileState(), LocalStore::FileState::Unreadable);
        EXPECT_TRUE(s->isEmpty());
        EXPECT_EQ(unreadable.count(), 1);
        s->setValue(QStringLiteral("k"), amf::Value(1));
        EXPECT_FALSE(s->flush());
        EXPECT_EQ(readAll(moved), targetBytes);
        EXPECT_TRUE(QFileInfo::exists(target));
        EXPECT_EQ(QDir(folder).entryList({QStringLiteral("*.corrupt-*")}, QDir::AllEntries).size(), 0);
    }
    // Nor through a link that appears after the open.
    QDir(target).removeRecursively();
    auto stores = freshStores();
    LocalStore *s = stores->open(QStringLiteral("config"));
    ASSERT_EQ(s->fileState(), LocalStore::FileState::None);
    ASSERT_TRUE(QFile::link(moved, target));
    s->setValue(QStringLiteral("k"), amf::Value(1));
    EXPECT_FALSE(s->flush());
    EXPECT_EQ(readAll(moved), targetBytes);
}

TEST_F(LocalStoreFaultTest, AWriteKilledHalfwayLeavesAStoreThatReads)
{
    const QString path = writeHealthyStore();
    const QByteArray before = readAll(path);

    // A child that flushes a large store again and again until killed.
    const pid_t pid = ::fork();
    if (pid == 0) {
        auto stores = freshStores();
        LocalStore *s = stores->open(QStringLiteral("config"));
        s->setValue(QStringLiteral("periodGPSValue"), amf::Value(7));
        s->setValue(QStringLiteral("big"), amf::Value(QByteArray(24 * 1024 * 1024, 'x')));
        for (;;)
            s->flush();
    }
    ASSERT_GT(pid, 0);
    // Killed the moment its unfinished file shows.
    const QString pattern = QFileInfo(path).fileName() + QStringLiteral(".??????");
    bool caught = false;
    for (int i = 0; i < 200000 && !caught; ++i) {
        caught = !QDir(folder).entryList({pattern}, QDir::Files | QDir::Hidden).isEmpty();
        if (!caught)
            ::usleep(50);
    }
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(caught) << "the child never started writing";

    // Opening removes what the dead write left and reads a whole store: the
    // old one, or a new one the child managed to finish.
    auto stores = freshStores();
    LocalStore *s = stores->open(QStringLiteral("config"));
    EXPECT_EQ(s->fileState(), LocalStore::FileState::Loaded);
    const int period = s->value(QStringLiteral("periodGPSValue")).toInt();
    EXPECT_TRUE(period == 5 || period == 7) << period;
    if (period == 5) {
        EXPECT_EQ(readAll(path), before);
    }
    EXPECT_EQ(folderEntries(), QStringList{QFileInfo(path).fileName()});
}

TEST_F(LocalStoreFaultTest, OpeningKeepsSetAsideFilesAndOtherStores)
{
    const QString path = writeHealthyStore();
    const QString aside = path + QStringLiteral(".corrupt-20250306-003000-000");
    const QString other = path + QStringLiteral(".store"); // a store named "config.store"
    for (const QString &p : {aside, other}) {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("kept");
    }
    freshStores()->open(QStringLiteral("config"));
    EXPECT_TRUE(QFile::exists(aside));
    EXPECT_TRUE(QFile::exists(other));
}

TEST_F(LocalStoreFaultTest, FolderAndFilesAreTheUsersOnly)
{
    const QString path = writeHealthyStore();
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    EXPECT_EQ(QFileInfo(folder).permissions() & others, QFileDevice::Permissions());
    EXPECT_EQ(QFileInfo(path).permissions() & others, QFileDevice::Permissions());
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST_F(LocalStoreFaultTest, AFileAboveTheCapIsRefusedAndNoneIsWritten)
{
    const QString path = writeHealthyStore();
    {
        // Sparse: large on the device's books, nothing to write.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.resize(LocalStore::kMaxFileBytes + 1));
    }
    auto stores = freshStores();
    LocalStore *s = stores->open(QStringLiteral("config"));
    EXPECT_EQ(s->fileState(), LocalStore::FileState::SetAside);
    EXPECT_TRUE(s->errorString().contains(QString::number(LocalStore::kMaxFileBytes + 1)))
        << s->errorString().toStdString();

    // What could not be read back is not written.
    s->setValue(QStringLiteral("small"), amf::Value(1));
    ASSERT_TRUE(s->flush());
    const QByteArray small = readAll(s->filePath());
    s->setValue(QStringLiteral("big"), amf::Value(QByteArray(LocalStore::kMaxFileBytes, 'x')));
    EXPECT_FALSE(s->flush());
    EXPECT_EQ(readAll(s->filePath()), small);
}

amf::Value nested(int depth, bool lists)
{
    amf::Value v(QStringLiteral("fond"));
    for (int i = 0; i < depth; ++i)
        v = amf::Value(lists ? amf::makeList({v}) : amf::makeArray({v}));
    return v;
}

TEST_F(LocalStoreFaultTest, WhatAFlushAcceptsReadsBack)
{
    // Around the reader's limit, as arrays and as lists (a list is one more
    // level for the reader: its wrapper).
    int acceptedArrays = 0;
    for (const bool lists : {false, true}) {
        for (const int depth : {LocalStore::kMaxValueDepth / 2 - 1, LocalStore::kMaxValueDepth / 2,
                                LocalStore::kMaxValueDepth / 2 + 1, LocalStore::kMaxValueDepth - 1,
                                LocalStore::kMaxValueDepth, LocalStore::kMaxValueDepth + 1, 1000}) {
            SCOPED_TRACE(testing::Message() << (lists ? "lists " : "arrays ") << depth);
            QDir(folder).removeRecursively();
            const amf::Value value = nested(depth, lists);
            bool flushed = false;
            {
                auto stores = freshStores();
                LocalStore *s = stores->open(QStringLiteral("deep"));
                s->setValue(QStringLiteral("v"), value);
                flushed = s->flush();
                EXPECT_EQ(flushed, s->errorString().isEmpty());
            }
            if (!flushed) {
                EXPECT_FALSE(QFile::exists(freshStores()->open(QStringLiteral("deep"))->filePath()));
                continue;
            }
            if (!lists)
                acceptedArrays = std::max(acceptedArrays, depth);
            auto stores = freshStores();
            LocalStore *s = stores->open(QStringLiteral("deep"));
            ASSERT_EQ(s->fileState(), LocalStore::FileState::Loaded) << s->errorString().toStdString();
            EXPECT_EQ(amf::encodeAmf3(s->value(QStringLiteral("v"))), amf::encodeAmf3(value));
        }
    }
    EXPECT_EQ(acceptedArrays, LocalStore::kMaxValueDepth) << "the documented depth is the one taken";
}

TEST_F(LocalStoreFaultTest, AFullDiskIsSaidSoAndKeepsTheOldFile)
{
    // A small file system of the child's own.
    const int code = inChild([&] {
        if (::unshare(::geteuid() == 0 ? CLONE_NEWNS : (CLONE_NEWUSER | CLONE_NEWNS)) != 0)
            return kSkipped;
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return kSkipped;
        if (!QDir().mkpath(folder))
            return 30;
        if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=256k") != 0)
            return kSkipped;
        auto stores = freshStores();
        LocalStore *s = stores->open(QStringLiteral("MissionPool"));
        s->setValue(QStringLiteral("MissionPool"), amf::Value("old"));
        if (!s->flush())
            return 31;
        const QByteArray before = readAll(s->filePath());
        s->setValue(QStringLiteral("MissionPool"), amf::Value(QByteArray(1024 * 1024, 'x')));
        if (s->flush())
            return 32;
        if (!s->errorString().startsWith(QStringLiteral("disk full")))
            return 33;
        if (readAll(s->filePath()) != before)
            return 34;
        if (QDir(folder).entryList(QDir::Files | QDir::Hidden).size() != 1)
            return 35;
        return 0;
    });
    if (code == kSkipped)
        GTEST_SKIP() << "no private mount here";
    EXPECT_EQ(code, 0);
}

} // namespace
