#pragma once

#include "StyleDeclaration.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>

namespace ui {

// A stylesheet of style declarations looked up by selector, such as
// ".missionStateDone { color: #C9E8B0; }". Only what the application's own
// stylesheets use is understood: selector lists, "property: value;" pairs,
// quoted values, comments; at-rules are skipped. Broken text is read as far
// as it makes sense and never fails.
class StyleManager
{
public:
    StyleManager() = default;
    explicit StyleManager(const QString &styleSheet);
    virtual ~StyleManager();

    // Adds the declarations of a stylesheet; a selector given again keeps its
    // earlier properties and takes the new values of those given again.
    void addStyleSheet(const QString &styleSheet);
    // Reads a stylesheet file or resource; false when it cannot be read.
    bool loadStyleSheet(const QString &path);

    // The declaration of a selector (".name" for a style class); null when the
    // stylesheet has none.
    virtual std::shared_ptr<const StyleDeclaration> getStyleDeclaration(const QString &selector) const;
    QStringList selectors() const { return m_order; }

private:
    QHash<QString, std::shared_ptr<StyleDeclaration>> m_declarations;
    QStringList m_order;
};

} // namespace ui
