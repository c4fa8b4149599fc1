#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

#include "valueObjects/ChartItem.h"

// The reader of a packaged statistics list: an XML file whose root holds
// `item` elements, one statistic each, in display order. Paths are
// application-relative ("/assets/pods.xml"), served from the packaged
// resources.
class StatPods : public QObject
{
    Q_OBJECT
public:
    static inline const QString PODS = QStringLiteral("/assets/pods.xml");
    static inline const QString PODS_CLIENT = QStringLiteral("/assets/podsClient.xml");

    // `itemPath`: element names from the root's children down, "/"
    // between them; "item" by default.
    explicit StatPods(const QString &path = PODS, const QString &itemPath = QStringLiteral("item"),
                      QObject *parent = nullptr);

    QString path() const { return m_path; }

    // Reads the file; the answer comes later as result(), or failed() when
    // the file is missing or not well-formed.
    void getData();

    // The items of a list file, parented to `parent`; nothing when the text
    // is not well-formed XML.
    static std::optional<QList<ChartItem *>> parse(const QByteArray &xml, const QStringList &itemPath,
                                                   QObject *parent);

signals:
    // The items belong to the receiver.
    void result(const QList<ChartItem *> &items);
    void failed();

private:
    QString m_path;
    QStringList m_itemPath;
};
