#include "../../../fuzz/AmfFuzzEntry.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

// Every seed and every input the fuzzer once broke on, replayed through the
// fuzz entry in the normal test run.
TEST(AmfFuzzCorpus, EveryInputHolds)
{
    const QDir dir(QStringLiteral(AMF_FUZZ_CORPUS));
    const QStringList files = dir.entryList(QDir::Files, QDir::Name);
    ASSERT_GE(files.size(), 20) << "corpus missing at " << AMF_FUZZ_CORPUS;
    for (const QString &name : files) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        const QByteArray bytes = file.readAll();
        const QString failure = amf::fuzz::runInput(bytes.constData(), size_t(bytes.size()));
        EXPECT_TRUE(failure.isEmpty()) << name.toStdString() << ": " << failure.toStdString();
    }
}
