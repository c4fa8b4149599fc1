#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRegion>
#include <QStringList>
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

// Saves the window as dir/name and gives back the picture saved.
inline QImage save(QWidget &window, const QString &dir, const QString &name)
{
    // The pointer rests in the corner, hovering nothing; it comes from one
    // pixel off, as a move to where it already is would be dropped and leave
    // a button hovered from before.
    QTest::mouseMove(window.windowHandle(), QPoint(window.width() - 2, window.height() - 2));
    QTest::mouseMove(window.windowHandle(), QPoint(window.width() - 1, window.height() - 1));
    QCoreApplication::processEvents();
    const QString path = dir + QLatin1Char('/') + name;
    const QImage shot = window.grab().toImage();
    EXPECT_TRUE(shot.save(path)) << path.toStdString();
    EXPECT_EQ(QImage(path).size(), window.size() * window.devicePixelRatioF());
    return shot;
}

// The texts a person can read in the window: those of the labels, buttons
// and inputs on show and not scrolled out of sight, and of the list rows
// within their view.
inline QStringList shownTexts(const QWidget &window)
{
    QStringList out;
    for (const QWidget *w : window.findChildren<QWidget *>()) {
        if (!w->isVisible())
            continue;
        if (auto *view = qobject_cast<const QAbstractItemView *>(w)) {
            const QAbstractItemModel *model = view->model();
            const QRegion seen = view->viewport()->visibleRegion();
            for (int row = 0; model && row < model->rowCount(view->rootIndex()); ++row) {
                const QModelIndex index = model->index(row, 0, view->rootIndex());
                if (seen.intersects(view->visualRect(index)))
                    out << index.data().toString();
            }
            continue;
        }
        if (w->visibleRegion().isEmpty())
            continue;
        if (auto *label = qobject_cast<const QLabel *>(w))
            out << label->text();
        else if (auto *button = qobject_cast<const QAbstractButton *>(w))
            out << button->text();
        else if (auto *input = qobject_cast<const QLineEdit *>(w))
            out << input->displayText();
        else if (auto *group = qobject_cast<const QGroupBox *>(w))
            out << group->title();
    }
    return out;
}

} // namespace screenshot
