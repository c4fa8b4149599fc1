/*
 * Applies the typing rules of a text field for the box that owns it. onTextChanging() adjusts an
 * insertion before it lands, onTextChanged() corrects the result, and filterText() cleans what the
 * box's setText() writes. The format is read from the box at each edit, so new properties take
 * effect without a new formatter.
 */
#include "plenor/fiche/formatters/ZunoTextBoxTextFormatter.h"

#include "frontal/remotevalues/Serveur_Propriete.h"
#include "plenor/fiche/ZunoTextBoxIOS.h"

#include <QRegularExpression>

ZunoTextBoxTextFormatter::ZunoTextBoxTextFormatter(ZunoTextBoxIOS *textBox)
    : m_textBox(textBox)
{}

void ZunoTextBoxTextFormatter::onTextChanging(TrelmoTextInput::Change *change)
{
    if (change->insertion && m_textBox->majuscule())
        change->text = change->text.toUpper();
}

void ZunoTextBoxTextFormatter::onTextChanged()
{
    // Writing the text back through the box runs the capital rule and filterText().
    if (m_textBox->nomPropre())
        m_textBox->setText(m_textBox->text());
    const auto properties = m_textBox->properties();
    const int limit = maxLength(properties ? properties->format : QString());
    const QString text = m_textBox->textInput()->text();
    if (limit >= 0 && text.size() > limit) {
        const int caret = m_textBox->textInput()->cursorPosition();
        // Goes straight to the input, since the text has already been filtered. With a limit of 4,
        // "ABCDE" becomes "ABCD" and a caret at 5 moves to 4.
        m_textBox->textInput()->setText(text.left(limit));
        m_textBox->textInput()->setCursorPosition(qMin(caret, limit));
    }
}

// The length limit is not applied here: a longer text from the server stays whole until the user
// edits it.
QString ZunoTextBoxTextFormatter::filterText(const QString &text)
{
    QString result = text;
    if (m_textBox->nomPropre() && !result.isEmpty())
        result[0] = result.at(0).toUpper();
    result.remove(QLatin1Char('"'));
    return result;
}

int ZunoTextBoxTextFormatter::maxLength(const QString &format)
{
    if (format.isNull())
        return -1;
    static const QRegularExpression number(QStringLiteral(
        "^\\s*(0[xX][0-9a-fA-F]+|[-+]?(\\d+\\.?\\d*|\\.\\d+)([eE][-+]?\\d+)?)\\s*$"));
    if (number.match(format).hasMatch())
        return -1;
    // "AA-AA" allows 4 characters, while "12" reads as a number and sets no limit. An empty format
    // that is not null gives 0.
    return int(format.size() - format.count(QLatin1Char('-')));
}
