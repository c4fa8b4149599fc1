#pragma once

#include "frontal/remotevalues/PropertyChangeEvent.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <functional>

// The event source of an observable record. It is no part of the wire record.
// Listeners of one type run by priority (higher first), then in the order they
// were added. Records are not on a display path, so a listener added with the
// capture flag is kept but never reached; a weak reference means nothing here.
class EventDispatcher
{
public:
    using Listener = std::function<void(const PropertyChangeEvent &)>;
    using ListenerId = std::uint64_t;

    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher &) = delete;
    EventDispatcher &operator=(const EventDispatcher &) = delete;

    // The id removes the listener again.
    ListenerId addEventListener(const QString &type, Listener listener, bool useCapture = false,
                                int priority = 0, bool useWeakReference = false);
    void removeEventListener(const QString &type, ListenerId id, bool useCapture = false);
    // Runs the listeners of the event's type that were there when it started.
    bool dispatchEvent(const PropertyChangeEvent &event);
    bool hasEventListener(const QString &type) const;
    bool willTrigger(const QString &type) const;

protected:
    ~EventDispatcher() = default;

    // Assigns and, when the value differs, emits a property-change event.
    void changeProperty(const QString &property, QString &field, const QString &value);

private:
    struct Entry
    {
        ListenerId id;
        QString type;
        bool useCapture;
        int priority;
        Listener listener;
    };
    QList<Entry> m_entries;
    ListenerId m_nextId = 1;
};
