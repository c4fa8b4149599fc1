#pragma once

#include "platform/ui/StyleDeclaration.h"

#include <QHash>
#include <QString>

#include <memory>

namespace ui {
class StyleManager;
}

// The theme colours, read once from the application's stylesheet, and the
// style declarations that widgets ask for by style class name.
class RessourcesCSS
{
public:
    // Reads from `styles` (the application's stylesheet when null), which
    // must outlive this object.
    explicit RessourcesCSS(const ui::StyleManager *styles = nullptr);

    // The declaration of the style class `name` (selector "." + name), asked
    // of the stylesheet once and kept; null when the stylesheet has none, and
    // then asked again at the next call.
    std::shared_ptr<const ui::StyleDeclaration> cssStyle(const QString &name);

    quint32 borderColor() const { return m_borderColor; }
    quint32 innerColor() const { return m_innerColor; }

    // The background of a mission row in a mission state
    // ("missionStateDone"...); white for any other state.
    quint32 BackgroungColor(const QString &state) const;

    // A colour property of a style class; white when the class or the
    // property is missing.
    quint32 colorOf(const QString &name, const QString &property = QStringLiteral("color"));

private:
    const ui::StyleManager *m_styles;
    QHash<QString, std::shared_ptr<const ui::StyleDeclaration>> m_cache;
    quint32 m_borderColor;
    quint32 m_innerColor;
    QHash<QString, quint32> m_missionColours;
};
