/*
 * Fills a title band from the server's properties: text, visibility, page-start flag and colours.
 * The inherited label may not exist before the first setProperties(), so text() answers with a
 * null string until then. Null properties are stored but leave the band as it looks.
 */
#include "platform/amf/Ptr.h"
#include "plenor/fiche/ZunoTitle.h"

#include "frontal/remotevalues/Serveur_Propriete.h"

#include <QLabel>

namespace {
// The keys that the list cells' formats use too.
const QString COLOR = QStringLiteral("color");
const QString BACKGROUND = QStringLiteral("background");
}

ZunoTitle::ZunoTitle(QWidget *parent)
    : GenericTitle(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

QString ZunoTitle::text() const
{
    return label ? label->text() : QString();
}

void ZunoTitle::setProperties(const amf::Ptr<Serveur_Propriete> &properties)
{
    m_properties = properties;
    if (!properties)
        return;
    Label(properties->libelle);
    // The band follows the form's width, not the width it had when the text came.
    label->setMinimumWidth(0);
    label->setMaximumWidth(QWIDGETSIZE_MAX);
    setVisible(properties->visible);
    // Set before the early return below, so that a band without colours can still start a page.
    m_groupe = properties->proprietesEtendues == QLatin1String("groupe");
    if (properties->shortcuts.isEmpty())
        return;
    const QStringList parts = properties->shortcuts.split(QLatin1Char('|'));
    for (const QString &part : parts) {
        // Splits at the first colon: "color:FFFFFF" calls Foreground("0xFFFFFF"). Parts without a
        // colon or a value are skipped, and unknown keys are ignored.
        const qsizetype colon = part.indexOf(QLatin1Char(':'));
        if (colon < 0)
            continue;
        const QString key = part.left(colon);
        const QString value = part.mid(colon + 1);
        if (value.isEmpty())
            continue;
        if (key == COLOR)
            Foreground(QStringLiteral("0x") + value);
        else if (key == BACKGROUND)
            Background(QStringLiteral("0x") + value);
    }
}
