#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QXmlStreamReader>

// Reads XML that comes from the server (values carried in answers, the home
// tiles, the statistics answers) with limits, so that no document can crash
// or freeze the application:
// - a text above kMaxBytes is refused before it is read;
// - a document type declaration (a DTD, and with it any entity declaration)
//   is refused: the server's XML never needs one;
// - elements nested deeper than kMaxDepth are refused at the first element
//   past the limit, so a reader that recurses per level stays within it.
// A refusal is raised as the reader's error, with a French reason; it ends
// the reading like any other well-formedness error.
class ServerXmlReader
{
public:
    static constexpr qsizetype kMaxBytes = 4 * 1024 * 1024;
    static constexpr int kMaxDepth = 256;

    explicit ServerXmlReader(const QByteArray &data);
    explicit ServerXmlReader(const QString &text);

    // As QXmlStreamReader::readNext, with the limits above.
    QXmlStreamReader::TokenType readNext();
    bool atEnd() const { return m_reader.atEnd(); }
    bool hasError() const { return m_reader.hasError(); }
    QString errorString() const { return m_reader.errorString(); }
    // Elements open around the current token (1 inside the root).
    int depth() const { return m_depth; }

    // The underlying reader, for names, texts and attributes.
    QXmlStreamReader &reader() { return m_reader; }

    // Reads the whole text through these limits and well-formedness; true
    // when it passes, else false and the reason.
    static bool check(const QString &text, QString *error = nullptr);
    static bool check(const QByteArray &data, QString *error = nullptr);

    // For a network reply (any kind with downloadProgress() and abort())
    // whose body goes to this reader: an answer past kMaxBytes is aborted as
    // it comes, never held, and marked for answerTooLarge().
    template<class Reply>
    static void dropAnswerPastLimit(Reply *reply)
    {
        QObject::connect(reply, &Reply::downloadProgress, reply, [reply](qint64 received, qint64 total) {
            if (received > kMaxBytes || total > kMaxBytes) {
                reply->setProperty(kTooLarge, true);
                reply->abort();
            }
        });
    }
    static bool answerTooLarge(const QObject *reply) { return reply->property(kTooLarge).toBool(); }

private:
    static constexpr const char *kTooLarge = "trelmoTooLarge";

    void refuseEarly(qsizetype size, bool declaresType);

    QXmlStreamReader m_reader;
    int m_depth = 0;
};
