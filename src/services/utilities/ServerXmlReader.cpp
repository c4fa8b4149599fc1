#include "ServerXmlReader.h"

namespace {

// Looks through the prolog (white space, declarations, comments, processing
// instructions) for a document type declaration, without parsing it: the
// reader would otherwise take in its whole internal subset first. Text in an
// encoding that is not ASCII-compatible passes here; the reader's own DTD
// token refuses it then.
template<class Unit>
bool declaresDocumentType(qsizetype n, Unit unit)
{
    qsizetype i = 0;
    auto startsWith = [&](qsizetype at, const char *what) {
        for (qsizetype k = 0; what[k]; ++k) {
            if (at + k >= n || unit(at + k) != uint(uchar(what[k])))
                return false;
        }
        return true;
    };
    auto skipPast = [&](const char *end) {
        while (i < n && !startsWith(i, end))
            ++i;
        if (i < n)
            i += qsizetype(qstrlen(end));
    };
    if (n > 0 && unit(0) == 0xFEFF)
        i = 1; // byte order mark of a text
    else if (n > 2 && unit(0) == 0xEF && unit(1) == 0xBB && unit(2) == 0xBF)
        i = 3; // and of UTF-8 bytes
    while (i < n) {
        const uint c = unit(i);
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            ++i;
        } else if (startsWith(i, "<?")) {
            skipPast("?>");
        } else if (startsWith(i, "<!--")) {
            skipPast("-->");
        } else {
            return startsWith(i, "<!DOCTYPE");
        }
    }
    return false;
}

} // namespace

ServerXmlReader::ServerXmlReader(const QByteArray &data)
    : m_reader(data)
{
    refuseEarly(data.size(), data.size() <= kMaxBytes
                                  && declaresDocumentType(data.size(), [&](qsizetype i) { return uint(uchar(data[i])); }));
}

ServerXmlReader::ServerXmlReader(const QString &text)
    : m_reader(text)
{
    // Counted as UTF-16 units: at least as many bytes once encoded.
    refuseEarly(text.size(), text.size() <= kMaxBytes
                                  && declaresDocumentType(text.size(), [&](qsizetype i) { return uint(text[i].unicode()); }));
}

void ServerXmlReader::refuseEarly(qsizetype size, bool declaresType)
{
    if (size > kMaxBytes) {
        m_reader.raiseError(QStringLiteral("Document XML refusé : %1 octets, au-delà des %2 admis.")
                                .arg(size)
                                .arg(kMaxBytes));
    } else if (declaresType) {
        m_reader.raiseError(QStringLiteral("Document XML refusé : il déclare un type de document (DTD ou entités)."));
    }
}

QXmlStreamReader::TokenType ServerXmlReader::readNext()
{
    if (m_reader.hasError())
        return QXmlStreamReader::Invalid;
    const QXmlStreamReader::TokenType token = m_reader.readNext();
    switch (token) {
    case QXmlStreamReader::DTD:
        m_reader.raiseError(QStringLiteral("Document XML refusé : il déclare un type de document (DTD ou entités)."));
        return QXmlStreamReader::Invalid;
    case QXmlStreamReader::EntityReference:
        // Only a declared entity gets here, and declarations are refused.
        m_reader.raiseError(QStringLiteral("Document XML refusé : référence à une entité."));
        return QXmlStreamReader::Invalid;
    case QXmlStreamReader::StartElement:
        if (++m_depth > kMaxDepth) {
            m_reader.raiseError(QStringLiteral("Document XML refusé : plus de %1 niveaux d'éléments imbriqués.")
                                    .arg(kMaxDepth));
            return QXmlStreamReader::Invalid;
        }
        break;
    case QXmlStreamReader::EndElement:
        --m_depth;
        break;
    default:
        break;
    }
    return token;
}

namespace {

template<class Source>
bool checkWhole(const Source &source, QString *error)
{
    ServerXmlReader reader(source);
    bool sawElement = false;
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement)
            sawElement = true;
    }
    if (reader.hasError() || !sawElement) {
        if (error)
            *error = reader.hasError() ? reader.errorString() : QStringLiteral("Document XML sans élément.");
        return false;
    }
    return true;
}

} // namespace

bool ServerXmlReader::check(const QString &text, QString *error)
{
    return checkWhole(text, error);
}

bool ServerXmlReader::check(const QByteArray &data, QString *error)
{
    return checkWhole(data, error);
}
