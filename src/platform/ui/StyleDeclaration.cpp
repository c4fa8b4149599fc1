/*
 * Keeps the properties of one selector as text in a hash, with a list beside it for their order,
 * and works out a 24-bit colour only when one is asked for.
 */
#include "StyleDeclaration.h"

namespace ui {

void StyleDeclaration::setStyle(const QString &property, const QString &value)
{
    // A name joins the order list only the first time, so setting it again changes the value,
    // keeps its place and leaves no duplicate in properties().
    if (!m_values.contains(property))
        m_order.append(property);
    m_values.insert(property, value);
}

std::optional<quint32> StyleDeclaration::color(const QString &property) const
{
    const auto it = m_values.constFind(property);
    if (it == m_values.constEnd())
        return std::nullopt;
    return parseColor(*it);
}

std::optional<quint32> StyleDeclaration::parseColor(const QString &text)
{
    const QString t = text.trimmed();
    bool ok = false;
    quint32 value = 0;
    if (t.startsWith(QLatin1Char('#'))) {
        const QString hex = t.mid(1);
        if (hex.size() == 3) {
            const uint v = hex.toUInt(&ok, 16);
            if (!ok)
                return std::nullopt;
            const uint r = (v >> 8) & 0xF, g = (v >> 4) & 0xF, b = v & 0xF;
            // Times 17 doubles a hex digit (0xC becomes 0xCC), so "#C9E" gives 0xCC99EE.
            return quint32((r * 17) << 16 | (g * 17) << 8 | (b * 17));
        }
        if (hex.size() != 6)
            return std::nullopt;
        value = hex.toUInt(&ok, 16);
    } else if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        const QString hex = t.mid(2);
        if (hex.isEmpty() || hex.size() > 6)
            return std::nullopt;
        value = hex.toUInt(&ok, 16);
    } else {
        value = t.toUInt(&ok, 10);
        if (ok && value > 0xFFFFFF)
            return std::nullopt;
    }
    if (!ok)
        return std::nullopt;
    return value & 0xFFFFFF;
}

} // namespace ui
