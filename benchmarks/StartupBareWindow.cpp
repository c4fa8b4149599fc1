// A bare Qt Widgets window of the app's size with one line of text (so that
// it pays for the fonts, as any screen with text does), reporting its first
// frame like the app does: the start-up benchmark's yardstick.

#include "platform/ui/FirstFrameReport.h"
#include "platform/ui/MobileWindow.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ui::FirstFrameReport::startIfAsked();
    QWidget window;
    window.resize(ui::MobileWindow::DefaultSize);
    auto *column = new QVBoxLayout(&window);
    column->addWidget(new QLabel(QStringLiteral("Bonjour"), &window));
    window.show();
    return app.exec();
}
