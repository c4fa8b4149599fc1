#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

namespace ui {

// The properties one selector of a stylesheet gives, as written ("color",
// "backgroundColor"...). Values are kept as text; colours are read on demand.
class StyleDeclaration
{
public:
    explicit StyleDeclaration(QString selector = {}) : m_selector(std::move(selector)) { }

    QString selector() const { return m_selector; }
    bool hasStyle(const QString &property) const { return m_values.contains(property); }
    // The value as written, quotes taken off; a null text when absent.
    QString style(const QString &property) const { return m_values.value(property); }
    void setStyle(const QString &property, const QString &value);
    QStringList properties() const { return m_order; }

    // The property read as a 0xRRGGBB colour; nothing when absent or not a colour.
    std::optional<quint32> color(const QString &property) const;

    // "#RRGGBB", "#RGB", "0xRRGGBB" or a decimal number, to 0xRRGGBB.
    static std::optional<quint32> parseColor(const QString &text);

private:
    QString m_selector;
    QHash<QString, QString> m_values;
    QStringList m_order;
};

} // namespace ui
