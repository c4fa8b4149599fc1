#pragma once

#include "platform/amf/Ptr.h"
#include "SuiviCell.h"

#include <QColor>
#include <QDate>
#include <QString>

// The text cell of a list row. It turns a row value into its display text by
// the column's type and caption, and takes the styles of the column's format
// when the row renderer places it in the formatted layout.
class ZunoSuiviLabel : public SuiviCell
{
public:
    static inline const QString FONT = QStringLiteral("font");
    static inline const QString COLOR = QStringLiteral("color");
    static inline const QString BACKGROUND = QStringLiteral("background");
    static inline const QString LABEL = QStringLiteral("label");
    static inline const QString CADRAGE = QStringLiteral("cadrage");
    static inline const QString FONTSIZE = QStringLiteral("fontsize");
    static inline const QString LABELTYPE = QStringLiteral("type");
    static inline const QString LABELPOS = QStringLiteral("labelpos");
    static inline const QString TYPE_TITRE = QStringLiteral("titre");
    static constexpr double ARBITRARY_HEIGHT_FACTOR = 0.33;
    static constexpr int DEFAULT_FONT_SIZE = 20;

    ZunoSuiviLabel();

    // caption: the column's libelle with its dynamic label filled in.
    void setColumn(const amf::Ptr<const Serveur_Suivi_Structure> &column) override;
    void setColumn(const amf::Ptr<const Serveur_Suivi_Structure> &column, const QString &caption);

    // Sets the display text from a row value; a null value hides the cell
    // until a row gives it one.
    void setText(const QString &value);
    QString text() const { return m_text; }
    // Whether the display text is not empty.
    bool hasText() const { return m_hasText; }
    // Sets only the visibility and whether the text would be empty, for a
    // row's height; the text itself is not made.
    // state: what the value is (absent, empty, a text); isTrue: it is "true".
    void setTextForMeasure(int state, bool isTrue);
    static constexpr int VALUE_ABSENT = 0;
    static constexpr int VALUE_EMPTY = 1;
    static constexpr int VALUE_TEXT = 2;
    // The value given, without caption.
    QString rowValue() const { return m_value; }

    // The styles of the format, for the formatted layout; the renderer gives
    // font size 20 and height 40 first.
    void format();
    // Font size 20 and only the "font" setting's bold and italic: the plain
    // layout's styles.
    void plainStyle();
    // Shown as a mail link: underlined, a tap opens "mailto:" + value.
    void email() { m_email = true; }
    bool isEmail() const { return m_email; }

    static QString dateToString(const QDate &date);
    // The display text of a value for a column type, caption and label side.
    static QString displayText(const QString &type, const QString &value, const QString &caption,
                               const QString &labelSide, const QString &libelle);

    // What the format says, for the renderer.
    QString structureColor() const { return parsedFormat().value(COLOR).isNull() ? QStringLiteral("") : parsedFormat().value(COLOR); }
    QString structureBackgroundColor() const;
    bool structureIsBold() const { return m_bold; }
    bool structureIsItalic() const { return m_italic; }
    bool structureIsTitre() const { return m_titre; }
    QString structureLibelle() const { return m_caption; }
    QString structureLabel() const;
    QString structureAlignment() const;
    int structureFontSize() const { return m_formatFontSize; }

    // Current styles.
    int fontSize = DEFAULT_FONT_SIZE;
    bool bold = false;
    bool italic = false;
    bool wordWrap = false;
    QColor textColor = Qt::black;
    // Drawn by the cell itself, over boxColor; invalid when none.
    QColor backgroundColor;
    // The row's or column's colour behind the text; invalid when none.
    QColor boxColor;
    Qt::Alignment alignment = Qt::AlignLeft;

    // The title style's colours (stylesheet class "SuiviLabelTitre").
    static QColor titleBackground();
    static QColor titleColor();

private:
    QString m_caption;
    QString m_value;
    QString m_text;
    bool m_bold = false;
    bool m_italic = false;
    bool m_titre = false;
    bool m_email = false;
    bool m_hasText = false;
    enum class MeasureKind { NeedsValue, Boolean, Captioned };
    MeasureKind m_measureKind = MeasureKind::NeedsValue;
    bool m_libelleNotEmpty = false;
    int m_formatFontSize = 0;
};
