#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

// Screens rendered to PNG files under $TRELMO_TEST_OUTPUT, for people to look at.
namespace screenshot {

// The folder sub of the test output, made if missing.
inline QString outputDir(const QString &sub)
{
    QString base = qEnvironmentVariable("TRELMO_TEST_OUTPUT");
    if (base.isEmpty())
        base = QDir::currentPath() + QStringLiteral("/test-output");
    const QString dir = base + QLatin1Char('/') + sub;
    QDir().mkpath(dir);
    return dir;
}

inline void save(QWidget &window, const QString &dir, const QString &name)
{
    // The pointer rests in the corner, hovering nothing; it comes from one
    // pixel off, as a move to where it already is would be dropped and leave
    // a button hovered from before.
    QTest::mouseMove(window.windowHandle(), QPoint(window.width() - 2, window.height() - 2));
    QTest::mouseMove(window.windowHandle(), QPoint(window.width() - 1, window.height() - 1));
    QCoreApplication::processEvents();
    const QString path = dir + QLatin1Char('/') + name;
    const QImage shot = window.grab().toImage();
    ASSERT_TRUE(shot.save(path)) << path.toStdString();
    EXPECT_EQ(QImage(path).size(), window.size() * window.devicePixelRatioF());
}

} // namespace screenshot
