#pragma once

#include <QImage>
#include <QList>
#include <QString>

// The picture popup's message: the user confirmed it.
class PictureEvent
{
public:
    static inline const QString PICTUREOK = QStringLiteral("PictureOk");

    explicit PictureEvent(QString type, QList<QImage> pictures = {})
        : m_type(std::move(type)), m_pictures(std::move(pictures))
    {
    }

    QString type() const { return m_type; }
    // The pictures shown when the popup was confirmed.
    QList<QImage> lstPictures() const { return m_pictures; }

private:
    QString m_type;
    QList<QImage> m_pictures;
};
