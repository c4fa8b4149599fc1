#include "ColorValue.h"

#include <cmath>

quint32 ColorValue::fromText(const QString &text)
{
    const QString t = text.trimmed();
    if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        bool ok = false;
        const qulonglong v = t.mid(2).toULongLong(&ok, 16);
        return ok ? quint32(v) : 0u;
    }
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return 0u;
    // Toward zero, then modulo 2^32, so that "-1" is 4294967295 as the
    // server's own numbers wrap.
    const double whole = std::trunc(v);
    double m = std::fmod(whole, 4294967296.0);
    if (m < 0)
        m += 4294967296.0;
    return quint32(m);
}
