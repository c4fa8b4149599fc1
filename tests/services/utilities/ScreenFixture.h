#pragma once

#include "platform/ui/MobileWindow.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/PopupLayer.h"
#include "platform/ui/View.h"
#include "services/utilities/Ressources.h"
#include "services/utilities/ZunoPopupManager.h"
#include "views/components/TraitementEntry.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

// A phone window on one screen, wired as the application wires it: Back
// goes to the popups first (and leaves the screen only when nothing is open),
// Left and Right centre the popup in the slot.
class ScreenFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QObject::connect(&window, &ui::MobileWindow::keyDown, &window, [](ui::KeyDownEvent *event) {
            if (event->key() == Qt::Key_Back)
                ZunoPopupManager::backKey(event);
            else if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right)
                ZunoPopupManager::centerPopup();
        });
        window.navigator()->pushView([] {
            auto *v = new ui::View;
            v->setTitle(QStringLiteral("Accueil"));
            v->setDestructionPolicy(ui::DestructionPolicy::Never);
            return v;
        });
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    void TearDown() override
    {
        ZunoPopupManager::removePopup();
        flushDeletes();
    }

    // An action popup entry, for tests that put a popup in the slot.
    static TraitementEntry openEntry()
    {
        TraitementEntry e;
        e.label = QStringLiteral("Ouvrir");
        e.icon = Ressources::icon_open;
        e.type = QStringLiteral("open");
        return e;
    }

    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    ui::View *screen() const { return window.navigator()->activeView(); }
    ui::PopupLayer *layer() const { return window.popupLayer(); }
    // A plain popup of a given size, deleted with the window.
    QWidget *popup(QSize size)
    {
        auto *w = new QWidget(&window);
        w->hide();
        w->resize(size);
        return w;
    }

    ui::MobileWindow window;
};
