#pragma once

#include <QObject>
#include <QPointer>

#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

// A callback of a server call, optionally tied to the object it belongs to
// (a screen): once that owner is deleted the callback is no longer called,
// so an answer that arrives after its screen closed reaches nobody.
template<class... Args>
class GuardedCallback
{
public:
    GuardedCallback() = default;
    GuardedCallback(std::nullptr_t) {}

    template<class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, GuardedCallback>
                                               && std::is_invocable_v<std::decay_t<F> &, Args...>>>
    GuardedCallback(F &&function)
        : m_function(std::forward<F>(function))
    {}

    template<class F, class = std::enable_if_t<std::is_invocable_v<std::decay_t<F> &, Args...>>>
    GuardedCallback(QObject *owner, F &&function)
        : m_owner(owner)
        , m_owned(owner != nullptr)
        , m_function(std::forward<F>(function))
    {}

    // A function was given (its owner may be gone since).
    explicit operator bool() const { return bool(m_function); }
    bool ownerAlive() const { return !m_owned || !m_owner.isNull(); }
    // The object the callback belongs to; null when it has none (or it is gone).
    QObject *owner() const { return m_owned ? m_owner.data() : nullptr; }

    // Calls the function unless there is none or its owner is gone.
    void operator()(Args... args) const
    {
        if (m_function && ownerAlive())
            m_function(std::forward<Args>(args)...);
    }

private:
    QPointer<QObject> m_owner;
    bool m_owned = false;
    std::function<void(Args...)> m_function;
};
