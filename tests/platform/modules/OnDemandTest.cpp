/*
 * Checks how OnDemand::get behaves for a piece whose library lies beside the program and for one
 * whose library can't be found. The first test reads the process's own memory map before and after
 * the lookup, so it sees the library arrive. The second routes Qt's messages through collect into
 * g_warnings and counts them over two lookups.
 */
#include "SamplePiece.h"

#include "platform/modules/OnDemand.h"

#include <QFile>
#include <QStringList>
#include <QtDebug>

#include <gtest/gtest.h>

extern "C" void on_demand_anchor_absent_on_demand_module() {}

namespace {

bool mapped(const QString &fileName)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(fileName.toLocal8Bit());
}

QStringList g_warnings;

void collect(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtWarningMsg)
        g_warnings << message;
}

TEST(OnDemandTest, APieceLoadsFromBesideTheProgramTheFirstTimeItIsAskedFor)
{
    const QString library = QStringLiteral("libsample_on_demand_module.so");
    // Has to come before the first get: only if the library is not yet mapped does the later check
    // show that get loaded it.
    EXPECT_FALSE(mapped(library));
    SamplePiece *piece = modules::OnDemand::get<SamplePiece>();
    ASSERT_TRUE(piece);
    EXPECT_EQ(piece->answer(), 42);
    EXPECT_TRUE(mapped(library));
    EXPECT_EQ(modules::OnDemand::get<SamplePiece>(), piece);
}

TEST(OnDemandTest, APieceWithoutLibraryIsNullAndSaidOnce)
{
    g_warnings.clear();
    const QtMessageHandler before = qInstallMessageHandler(collect);
    AbsentPiece *first = modules::OnDemand::get<AbsentPiece>();
    AbsentPiece *second = modules::OnDemand::get<AbsentPiece>();
    qInstallMessageHandler(before);
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(second, nullptr);
    ASSERT_EQ(g_warnings.size(), 1);
    for (const QString &warning : std::as_const(g_warnings))
        EXPECT_TRUE(warning.contains(QLatin1String("absent_on_demand_module"))) << warning.toStdString();
}

} // namespace
