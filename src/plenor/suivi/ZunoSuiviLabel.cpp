/*
 * Turns a row value into display text and styles, driven by the column's type and format.
 * setColumn() comes first: it reads from the format what the later calls use. Then setText()
 * builds the text through displayText(), or setTextForMeasure() works out only whether there would
 * be one, and the two must agree for each column type. format() or plainStyle() sets the styles;
 * format() comes after setText(), since a title's background depends on the text.
 */
#include "platform/amf/Ptr.h"
#include "ZunoSuiviLabel.h"

#include "frontal/remotevalues/Serveur_Suivi_Structure.h"
#include "platform/ui/StyleDeclaration.h"
#include "services/utilities/Ressources.h"
#include "services/utilities/RessourcesCSS.h"

#include <QDateTime>

#include <cmath>

namespace {

QColor hexColour(const QString &text)
{
    // Six hex digits as RRGGBB: "FF8000" gives red 255, green 128, blue 0. Another length or
    // unreadable digits give an invalid colour, which format() takes as no background or replaces
    // by a default.
    if (text.size() != 6)
        return {};
    bool ok = false;
    const uint rgb = text.toUInt(&ok, 16);
    return ok ? QColor::fromRgb(QRgb(rgb)) : QColor();
}

// The server sends dates as ISO text or as DD/MM/YYYY, with or without a time.
QDate readDate(const QString &value)
{
    const QString v = value.trimmed();
    for (const char *f : {"dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy HH:mm", "dd/MM/yyyy", "d/M/yyyy"}) {
        const QDateTime dt = QDateTime::fromString(v, QLatin1String(f));
        if (dt.isValid())
            return dt.date();
        const QDate d = QDate::fromString(v, QLatin1String(f));
        if (d.isValid())
            return d;
    }
    QDateTime dt = QDateTime::fromString(v, Qt::ISODateWithMs);
    if (!dt.isValid())
        dt = QDateTime::fromString(v, Qt::ISODate);
    if (dt.isValid())
        return dt.date();
    // Last try: a date followed by something unreadable still counts, as in "2024-03-05 abc". If
    // this fails too, the invalid date makes displayText() show the raw value.
    return QDate::fromString(v.left(10), Qt::ISODate);
}

Qt::Alignment alignmentOf(const QString &name)
{
    const QString n = name.toLower();
    if (n == QLatin1String("right"))
        return Qt::AlignRight;
    if (n == QLatin1String("center") || n == QLatin1String("centre"))
        return Qt::AlignHCenter;
    return Qt::AlignLeft;
}

} // namespace

ZunoSuiviLabel::ZunoSuiviLabel()
    : SuiviCell(Kind::Text)
{
    // A new cell wraps until the renderer makes it a single line.
    wordWrap = true;
}

void ZunoSuiviLabel::setColumn(const amf::Ptr<const Serveur_Suivi_Structure> &column)
{
    setColumn(column, column ? column->libelle : QString());
}

void ZunoSuiviLabel::setColumn(const amf::Ptr<const Serveur_Suivi_Structure> &column, const QString &caption)
{
    // The base call must come first, as parsedFormat() below reads what it parses. The text is not
    // rebuilt here; it follows the new column from the next setText().
    SuiviCell::setColumn(column);
    m_caption = caption;
    const SuiviColumnFormat &f = parsedFormat();
    const QString font = f.value(FONT).toLower();
    m_bold = font.contains(QLatin1String("bold"));
    m_italic = font.contains(QLatin1String("italic"));
    m_titre = (column && column->type.toLower() == TYPE_TITRE) || f.value(LABELTYPE) == TYPE_TITRE;
    m_formatFontSize = SuiviColumnFormat::leadingInt(f.value(FONTSIZE));
    // What decides whether a value gives an empty text, read once.
    const QString type = column ? column->type : QString();
    const QString side = f.value(LABEL);
    m_libelleNotEmpty = column && !column->libelle.isEmpty();
    // These branches mirror displayText(). Dates and times need a value whatever the caption; a
    // Boolean needs "true" and a libelle; other types with a caption side have text even for an
    // empty value, since the separator alone makes it non-empty.
    if (type == QLatin1String("System.DateTime") || type == QLatin1String("System.Time"))
        m_measureKind = MeasureKind::NeedsValue;
    else if (type == QLatin1String("System.Boolean"))
        m_measureKind = MeasureKind::Boolean;
    else if (side == QLatin1String("left") || side == QLatin1String("right"))
        m_measureKind = MeasureKind::Captioned;
    else
        m_measureKind = MeasureKind::NeedsValue;
}

QString ZunoSuiviLabel::structureBackgroundColor() const
{
    const QString v = parsedFormat().value(BACKGROUND);
    return v.isNull() ? QStringLiteral("") : v;
}

QString ZunoSuiviLabel::structureLabel() const
{
    const QString v = parsedFormat().value(LABEL);
    return v.isNull() ? QStringLiteral("") : v;
}

QString ZunoSuiviLabel::structureAlignment() const
{
    const QString v = parsedFormat().value(CADRAGE);
    return v.isNull() ? QStringLiteral("left") : v;
}

QString ZunoSuiviLabel::dateToString(const QDate &date)
{
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

QString ZunoSuiviLabel::displayText(const QString &type, const QString &value, const QString &caption,
                                    const QString &labelSide, const QString &libelle)
{
    // With caption "Poids" and value "12", left gives "Poids : 12" and right gives "12 Poids";
    // another side leaves the caption out.
    QString prefix;
    QString suffix;
    if (labelSide == QLatin1String("left"))
        prefix = caption + QStringLiteral(" : ");
    else if (labelSide == QLatin1String("right"))
        suffix = QLatin1Char(' ') + caption;

    QString text;
    if (type == QLatin1String("System.DateTime")) {
        if (!value.isEmpty()) {
            const QDate d = readDate(value);
            // A value that reads as no date is shown as it came.
            text = prefix + (d.isValid() ? dateToString(d) : value) + suffix;
        }
    } else if (type == QLatin1String("System.Boolean")) {
        if (value == QLatin1String("true"))
            text = libelle;
    } else if (type == QLatin1String("System.Time")) {
        if (!value.isEmpty()) {
            QString v = value;
            // "0930" becomes "09:30". The min keeps the insertion inside a text shorter than two
            // characters, where insert() would otherwise pad with spaces.
            if (!v.contains(QLatin1Char(':')))
                v.insert(std::min<qsizetype>(2, v.size()), QLatin1Char(':'));
            text = prefix + v + suffix;
        }
    } else {
        text = prefix + value + suffix;
    }
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return text;
}

void ZunoSuiviLabel::setText(const QString &value)
{
    m_value = value;
    // Null and empty differ: null hides the cell, while an empty value leaves it visible, perhaps
    // with only its caption.
    if (value.isNull()) {
        m_text = QString();
        m_hasText = false;
        visible = false;
        return;
    }
    visible = true;
    const auto &c = column();
    m_text = displayText(c ? c->type : QString(), value, m_caption, parsedFormat().value(LABEL),
                         c ? c->libelle : QString());
    m_hasText = !m_text.isEmpty();
}

// Leaves text() and rowValue() as the last setText() set them, so only visible and hasText()
// describe the measured row.
void ZunoSuiviLabel::setTextForMeasure(int state, bool isTrue)
{
    if (state == VALUE_ABSENT) {
        visible = false;
        m_hasText = false;
        return;
    }
    visible = true;
    switch (m_measureKind) {
    case MeasureKind::NeedsValue:
        m_hasText = state == VALUE_TEXT;
        break;
    case MeasureKind::Boolean:
        m_hasText = m_libelleNotEmpty && isTrue;
        break;
    case MeasureKind::Captioned:
        m_hasText = true;
        break;
    }
}

// Clears the styles that format() left from an earlier use of the cell, except wordWrap, which
// stays as it was.
void ZunoSuiviLabel::plainStyle()
{
    fontSize = DEFAULT_FONT_SIZE;
    bold = m_bold;
    italic = m_italic;
    textColor = Qt::black;
    backgroundColor = QColor();
    alignment = Qt::AlignLeft;
}

void ZunoSuiviLabel::format()
{
    const SuiviColumnFormat &f = parsedFormat();
    if (m_formatFontSize != 0)
        fontSize = m_formatFontSize;
    // A title takes only its colours and font size here; bold, italic, alignment and wordWrap keep
    // their current values. An empty title gets no background.
    if (m_titre) {
        const QColor bg = hexColour(f.value(BACKGROUND));
        backgroundColor = m_text.isEmpty() ? QColor() : (bg.isValid() ? bg : titleBackground());
        const QColor fg = hexColour(f.value(COLOR));
        textColor = fg.isValid() ? fg : titleColor();
        return;
    }
    const QColor fg = hexColour(f.value(COLOR));
    textColor = fg.isValid() ? fg : QColor(Qt::black);
    bold = m_bold;
    italic = m_italic;
    alignment = alignmentOf(structureAlignment());
    backgroundColor = hexColour(f.value(BACKGROUND));
    const double height = geometry.height() > 0 ? geometry.height() : 40;
    // Wraps when the font is large for the height: at height 40, size 26 gives 1.97, floored to 1,
    // and changes nothing; size 27 gives 2.05, floored to 2, and turns wrapping on.
    if (std::floor(fontSize / height / ARBITRARY_HEIGHT_FACTOR) > 1)
        wordWrap = true;
}

QColor ZunoSuiviLabel::titleBackground()
{
    // Looked up once, at the first call; a later stylesheet change would not reach it.
    static const QColor c = QColor::fromRgb(
        QRgb(Ressources::css()->colorOf(QStringLiteral("SuiviLabelTitre"), QStringLiteral("backgroundColor"))));
    return c;
}

QColor ZunoSuiviLabel::titleColor()
{
    static const QColor c =
        QColor::fromRgb(QRgb(Ressources::css()->colorOf(QStringLiteral("SuiviLabelTitre"), QStringLiteral("color"))));
    return c;
}
