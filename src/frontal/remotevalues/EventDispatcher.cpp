/*
 * Keeps one list of listeners, sorted by priority on insertion, so that dispatching only has to
 * walk it in order. changeProperty is the way in for records: it assigns a field and sends the
 * event, whereas a direct assignment to the field tells nobody.
 */
#include "EventDispatcher.h"

#include <algorithm>

EventDispatcher::ListenerId EventDispatcher::addEventListener(const QString &type, Listener listener,
                                                              bool useCapture, int priority,
                                                              bool useWeakReference)
{
    Q_UNUSED(useWeakReference);
    // An empty listener still uses up an id, but is not stored; removing that id later does
    // nothing.
    const ListenerId id = m_nextId++;
    if (!listener)
        return id;
    // After every entry of a higher or equal priority: equal ones keep their order.
    const auto at = std::find_if(m_entries.begin(), m_entries.end(),
                                 [priority](const Entry &e) { return e.priority < priority; });
    // With priorities 5, 0 stored, a new 3 goes between them and a new 0 goes last.
    m_entries.insert(at, Entry{id, type, useCapture, priority, std::move(listener)});
    return id;
}

void EventDispatcher::removeEventListener(const QString &type, ListenerId id, bool useCapture)
{
    // The type and capture flag must match those given when adding, or the entry stays.
    m_entries.removeIf([&](const Entry &e) {
        return e.id == id && e.type == type && e.useCapture == useCapture;
    });
}

bool EventDispatcher::dispatchEvent(const PropertyChangeEvent &event)
{
    // Copies let a listener add or remove entries while the event runs; one removed meanwhile is
    // still called this time.
    QList<Listener> listeners;
    for (const Entry &e : std::as_const(m_entries)) {
        if (e.type == event.type && !e.useCapture)
            listeners.append(e.listener);
    }
    for (const Listener &listener : std::as_const(listeners))
        listener(event);
    return true;
}

bool EventDispatcher::hasEventListener(const QString &type) const
{
    // Capture entries count too, so true does not promise that dispatchEvent calls anyone.
    return std::any_of(m_entries.cbegin(), m_entries.cend(),
                       [&](const Entry &e) { return e.type == type; });
}

bool EventDispatcher::willTrigger(const QString &type) const
{
    // No ancestors: only the record's own listeners count.
    return hasEventListener(type);
}

void EventDispatcher::changeProperty(const QString &property, QString &field, const QString &value)
{
    // Absent and "" are different values.
    if (field == value && field.isNull() == value.isNull())
        return;
    PropertyChangeEvent event;
    event.property = property;
    event.oldValue = field;
    event.newValue = value;
    // Assigned before the dispatch, so a listener that reads the record finds the new value.
    field = value;
    dispatchEvent(event);
}
