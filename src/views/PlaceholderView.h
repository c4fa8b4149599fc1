#pragma once

#include "platform/ui/Navigator.h"
#include "platform/ui/View.h"

#include <QString>

// Stands for a screen whose module the build leaves out: titled as the screen
// it stands for, with a back button, so the road through the app stays
// walkable.
class PlaceholderView : public ui::View
{
    Q_OBJECT
public:
    explicit PlaceholderView(const QString &target, QWidget *parent = nullptr);

    QString target() const { return m_target; }

    static ui::Navigator::ViewFactory factory(const QString &target);

private:
    QString m_target;
};
