#pragma once

#include "platform/ui/MobileWindow.h"

// The application's window: a navigator whose first screen is the login
// screen. It hands the hardware keys and its resizes to the session context
// and records the screen densities once it has been made.
class TrelmoMobilite : public ui::MobileWindow
{
    Q_OBJECT
public:
    explicit TrelmoMobilite(QWidget *parent = nullptr);
    ~TrelmoMobilite() override;

    // The density the application is laid out for, and the device's; both
    // unset (0) until the application has been made.
    static double dpiAppli();
    static double dpiRunTime();
};
