/*
 * Builds the window by wiring its key and resize signals to the session context, recording the two
 * densities and pushing the login screen.
 */
#include "TrelmoMobilite.h"

#include "TrelmoMobiliteContext.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/ScreenDensity.h"
#include "views/LoginView.h"

#include <QPointer>
#include <QTimer>

namespace {
double g_dpiAppli = 0;
double g_dpiRunTime = 0;
} // namespace

TrelmoMobilite::TrelmoMobilite(QWidget *parent)
    : ui::MobileWindow(parent)
{
    setObjectName(QStringLiteral("TrelmoMobilite"));
    setWindowTitle(QStringLiteral("Trelmo TMS Mobilité"));

    connect(this, &ui::MobileWindow::keyDown, this, [](ui::KeyDownEvent *event) {
        TrelmoMobiliteContext::keyDownEvent(event);
    });
    connect(this, &ui::MobileWindow::screenResized, this, [this](QSize oldSize, QSize) {
        // On the next frame, once the screens have laid themselves out.
        QPointer<TrelmoMobilite> self(this);
        // Only the old size is carried along, because the handler reads the view's current height
        // itself when it runs. The guarded pointer covers a window destroyed in between.
        QTimer::singleShot(0, this, [self, oldSize] {
            if (self)
                TrelmoMobiliteContext::resizedScreen(oldSize, self);
        });
    });

    // Recorded before the login view is made, so code that runs during its construction does not
    // read 0.
    g_dpiAppli = ui::ScreenDensity::applicationDpi();
    g_dpiRunTime = ui::ScreenDensity::runtimeDpi();

    navigator()->pushView<LoginView>({}, {}, ui::Navigator::Transition::None);
}

TrelmoMobilite::~TrelmoMobilite() = default;

double TrelmoMobilite::dpiAppli()
{
    return g_dpiAppli;
}

double TrelmoMobilite::dpiRunTime()
{
    return g_dpiRunTime;
}
