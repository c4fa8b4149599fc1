#pragma once

#include <QString>
#include <QVariant>

namespace ui {
class Navigator;
}

// The screens of the modules (lists, record forms, statistics, scanning,
// missions), opened by name. A name whose module this build leaves out opens
// a placeholder screen titled as the target, holding the data it was pushed
// with.
class ScreenTargets
{
public:
    static inline const QString SuiviView = QStringLiteral("SuiviView");
    static inline const QString FicheView = QStringLiteral("FicheView");
    static inline const QString StatistiquesView = QStringLiteral("StatistiquesView");
    static inline const QString ScanColisView = QStringLiteral("ScanColisView");
    static inline const QString MissionsView = QStringLiteral("MissionsView");

    static void push(ui::Navigator *navigator, const QString &target, const QVariant &data = {},
                     const QVariant &context = {});

    ScreenTargets() = delete;
};
