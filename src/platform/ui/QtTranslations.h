#pragma once

#include <QLocale>

class QTranslator;

namespace ui {

// Qt's own translations of its standard dialogs and widgets (file chooser,
// text fields' context menus, standard buttons), from the folder Qt was
// installed with.
class QtTranslations
{
public:
    // Installs them on the application for `locale` and returns the
    // translator, owned by the application; null when Qt has no catalog for
    // that language, and then nothing changes.
    static QTranslator *install(const QLocale &locale);
};

} // namespace ui
