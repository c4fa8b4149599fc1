/*
 * Resolves style class names to declarations and colours through a cache; the constructor takes
 * its colours through that same path, so they stay fixed afterwards even if the stylesheet
 * changes.
 */
#include "RessourcesCSS.h"

#include "Ressources.h"

#include "platform/ui/StyleManager.h"

namespace {
constexpr quint32 White = 0xFFFFFF;
}

RessourcesCSS::RessourcesCSS(const ui::StyleManager *styles)
    : m_styles(styles ? styles : Ressources::styleManager())
{
    m_borderColor = colorOf(QStringLiteral("borderColor"));
    m_innerColor = colorOf(QStringLiteral("innerColor"));
    for (const char *state : {"missionStatePending", "missionStateUntreated", "missionStateDone",
                              "missionStateSent", "missionStateError"}) {
        const QString name = QLatin1String(state);
        // Keyed by the bare name, "missionStateDone", whereas m_cache holds the same class as
        // ".missionStateDone".
        m_missionColours.insert(name, colorOf(name));
    }
}

std::shared_ptr<const ui::StyleDeclaration> RessourcesCSS::cssStyle(const QString &name)
{
    const QString key = QLatin1Char('.') + name;
    // A missing key yields an empty pointer, which reads as a miss; this works because null
    // declarations are never stored.
    if (auto cached = m_cache.value(key))
        return cached;
    auto declaration = m_styles->getStyleDeclaration(key);
    if (declaration)
        m_cache.insert(key, declaration);
    return declaration;
}

quint32 RessourcesCSS::colorOf(const QString &name, const QString &property)
{
    const auto declaration = cssStyle(name);
    if (!declaration)
        return White;
    return declaration->color(property).value_or(White);
}

quint32 RessourcesCSS::BackgroungColor(const QString &state) const
{
    return m_missionColours.value(state, White);
}
