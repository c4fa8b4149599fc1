/*
 * Loads a packaged XML list and turns the elements found at one path into chart items. getData()
 * defers the read to the event loop, then hands the file's bytes to parse() and reports through
 * one of two signals. parse() keeps no state in the object, so it also serves for XML text from
 * elsewhere.
 */
#include "StatPods.h"

#include "valueObjects/ChartItem.h"

#include <QFile>
#include <QPointer>
#include <QTimer>
#include <QXmlStreamReader>

static void initAssets()
{
    Q_INIT_RESOURCE(assets);
}

StatPods::StatPods(const QString &path, const QString &itemPath, QObject *parent)
    : QObject(parent)
    , m_path(path)
    , m_itemPath(itemPath.split(QLatin1Char('/'), Qt::SkipEmptyParts))
{
    initAssets();
}

void StatPods::getData()
{
    // The answer arrives as an event, as a request's would.
    QTimer::singleShot(0, this, [this] {
        // "/assets/pods.xml" becomes ":/assets/pods.xml", the form in which QFile looks into the
        // compiled resources.
        QFile file(QLatin1Char(':') + m_path);
        if (!file.open(QIODevice::ReadOnly)) {
            emit failed();
            return;
        }
        // No parent is given, because the receiver of result() takes the items over.
        std::optional<QList<ChartItem *>> items = parse(file.readAll(), m_itemPath, nullptr);
        if (!items) {
            emit failed();
            return;
        }
        emit result(*items);
    });
}

std::optional<QList<ChartItem *>> StatPods::parse(const QByteArray &xml, const QStringList &itemPath,
                                                  QObject *parent)
{
    QXmlStreamReader reader(xml);
    QList<ChartItem *> items;
    QStringList stack;
    bool sawRoot = false;
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            sawRoot = true;
            // The stack holds the open elements from the root down. With the path "item", an
            // element matches at depth 2 only, whatever the root is called.
            stack.append(reader.name().toString());
            // The root's own name does not count.
            if (stack.size() == itemPath.size() + 1 && stack.mid(1) == itemPath)
                items.append(ChartItem::fromAttributes(reader.attributes(), parent));
        } else if (token == QXmlStreamReader::EndElement) {
            stack.removeLast();
        }
    }
    // A well-formed list without a match still gives an empty list, not a failure.
    if (reader.hasError() || !sawRoot) {
        // An error can come after some items were built; the caller gets no list, so they are
        // freed here.
        qDeleteAll(items);
        return std::nullopt;
    }
    return items;
}
