/*
 * Gives cases() as one table of texts, each with the outcome a reader must reach, so a test can
 * loop over it without knowing how a text was built. The long texts are grown by nestedLevels and
 * billionLaughs when the table is asked for. Those that sit on a limit take it from
 * ServerXmlReader, so they move with its constants.
 */
#pragma once

// Server XML made to crash, freeze or flood a reader, and two documents a
// reader must still take: shared by the tests of every reader of server XML.

#include "services/utilities/ServerXmlReader.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace hostile {

struct XmlCase
{
    const char *label;
    QByteArray text;
    bool converted; // read as XML; otherwise refused with a reason
    bool utf16 = false; // the bytes are UTF-16, not UTF-8

    QString asText() const
    {
        // size() counts bytes while fromUtf16 wants a number of 16-bit units, hence the halving.
        return utf16 ? QString::fromUtf16(reinterpret_cast<const char16_t *>(text.constData()), text.size() / 2)
                     : QString::fromUtf8(text);
    }
};

// The elements sit inside one another, never side by side: 2 levels give <a><a></a></a>, and the
// depth equals the argument.
inline QByteArray nestedLevels(int levels)
{
    return QByteArray("<a>").repeated(levels) + QByteArray("</a>").repeated(levels);
}

// Each entity holds ten of the one before: lol1 stands for 10 lol, lol2 for 100 and lol9 for 10^9,
// about 3 GB of text from a document of less than 1 KB.
inline QByteArray billionLaughs()
{
    QByteArray dtd = "<?xml version=\"1.0\"?><!DOCTYPE lolz [<!ENTITY lol \"lol\">";
    for (int i = 1; i <= 9; ++i) {
        dtd += "<!ENTITY lol" + QByteArray::number(i) + " \"";
        const QByteArray previous = i == 1 ? QByteArray("&lol;") : "&lol" + QByteArray::number(i - 1) + ";";
        dtd += previous.repeated(10) + "\">";
    }
    return dtd + "]><lolz>&lol9;</lolz>";
}

inline QList<XmlCase> cases()
{
    const QByteArray sibling = "<menuitem label=\"x\" type=\"suivi\" prog=\"nope\"/>";
    // fromRawData copies nothing: it points into the literal, which lives as long as the program.
    const QByteArray sixteenBit = QByteArray::fromRawData(
        reinterpret_cast<const char *>(u"\uFEFF<!DOCTYPE r [<!ENTITY e \"x\">]><r>&e;</r>"), 2 * 38);
    // The two last rows fix the limit from both sides, with the root counted as a level. The
    // answer over the cap is kMaxBytes of x plus the 7 bytes of its tags.
    return {
        {"6,000 nested levels", nestedLevels(6000), false},
        {"300,000 nested levels", nestedLevels(300000), false},
        {"an entity used 20,000 times",
         "<!DOCTYPE r [<!ENTITY e \"texte\">]><r>" + QByteArray("&e;").repeated(20000) + "</r>", false},
        {"billion laughs", billionLaughs(), false},
        {"parameter entities",
         "<!DOCTYPE r [<!ENTITY % p \"<!ENTITY &#37; q 'x'>\"> %p; %q; %q; %q;]><r/>", false},
        {"external entity", "<!DOCTYPE r [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><r>&x;</r>", false},
        {"document type after a comment", "<?xml version=\"1.0\"?>\n<!-- x --><!DOCTYPE r><r/>", false},
        {"document type in UTF-16", QByteArray(sixteenBit), false, true},
        {"undeclared entity", "<r>&e;</r>", false},
        {"answer over the cap", "<r>" + QByteArray(ServerXmlReader::kMaxBytes, 'x') + "</r>", false},
        {"40,000 repeated siblings", "<r>" + sibling.repeated(40000) + "</r>", true},
        {"deepest taken", nestedLevels(ServerXmlReader::kMaxDepth), true},
        {"one level past it", nestedLevels(ServerXmlReader::kMaxDepth + 1), false},
    };
}

} // namespace hostile
