#pragma once

#include <QList>
#include <QString>

// A server choice list: parts separated by ",", read as pairs of label and
// key (label, key, label, key ...). Neither a label nor a key can hold ",".
class ChoiceList
{
public:
    struct Choice
    {
        QString label;
        QString key;
        bool operator==(const Choice &) const = default;
    };

    static ChoiceList parse(const QString &text);

    // At least two parts: enough for one pair. A text without "," has one
    // part, so the fields keep the choices they had.
    bool hasChoices() const { return m_partCount >= 2; }
    // An odd number of parts; the pairs leave the last one out.
    bool isOdd() const { return m_partCount % 2 != 0; }
    int partCount() const { return m_partCount; }
    const QList<Choice> &pairs() const { return m_pairs; }

private:
    int m_partCount = 0;
    QList<Choice> m_pairs;
};
