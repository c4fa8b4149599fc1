#pragma once

#include <QHashFunctions>
#include <QtGlobal>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

namespace amf {

template<class T>
class Ptr;
class Object;
struct Array;
struct Vector;
struct Dictionary;

namespace detail {

struct CycleAccess;

// The count of owners that arrays, objects, vectors and dictionaries carry
// themselves: a decoded answer holds hundreds of thousands of them, and a
// pointer to one then takes a single word, in a value of 16 bytes.
class Counted
{
public:
    Counted() = default;
    // A copy is a new thing with owners of its own.
    Counted(const Counted &) {}
    Counted &operator=(const Counted &) { return *this; }
    virtual ~Counted() = default;

    std::int32_t ownerCount() const { return m_owners.load(std::memory_order_relaxed) & CountMask; }

    void addOwner() const noexcept
    {
        if (m_owners.fetch_add(1, std::memory_order_relaxed) & InCycleGroup) [[unlikely]]
            addedInGroup();
    }
    // Frees the pointee when the last owner leaves.
    void dropOwner() const noexcept
    {
        const std::int32_t before = m_owners.fetch_sub(1, std::memory_order_acq_rel);
        if (before == 1)
            destroy();
        else if (before & InCycleGroup) [[unlikely]]
            droppedInGroup((before & CountMask) - 1);
    }

protected:
    // Objects are freed without recursion (see Release.h).
    virtual void destroy() const noexcept { delete this; }

private:
    friend struct CycleAccess;
    // Set on the containers that lie on a cycle of a decoded graph: their
    // owners are watched so that the cycle goes once no one outside holds
    // any part of it (Graph.cpp). A plain graph never takes these paths.
    static constexpr std::int32_t InCycleGroup = 0x40000000;
    static constexpr std::int32_t CountMask = InCycleGroup - 1;
    void addedInGroup() const noexcept;
    void droppedInGroup(std::int32_t left) const noexcept;

    mutable std::atomic<std::int32_t> m_owners{0};
};

} // namespace detail

// A shared pointer to an array, object, vector or dictionary, with the count
// held by the pointee. Holding, copying and dropping one does not need the
// pointee's class to be complete; reaching it does.
template<class T>
class Ptr
{
public:
    using element_type = T;

    constexpr Ptr() noexcept = default;
    constexpr Ptr(std::nullptr_t) noexcept {}
    // Takes a share of `p`, which may be new (no owner yet) or owned already.
    explicit Ptr(T *p) noexcept
        : m_c(p)
    {
        if (m_c)
            m_c->addOwner();
    }
    Ptr(const Ptr &other) noexcept
        : m_c(other.m_c)
    {
        if (m_c)
            m_c->addOwner();
    }
    Ptr(Ptr &&other) noexcept
        : m_c(std::exchange(other.m_c, nullptr))
    {}
    // An object has one count whatever class it is seen as: a pointer to a
    // base shares the same one.
    template<class U, class = std::enable_if_t<std::is_convertible_v<U *, T *>>>
    Ptr(const Ptr<U> &other) noexcept
        : m_c(other.m_c)
    {
        if (m_c)
            m_c->addOwner();
    }
    template<class U, class = std::enable_if_t<std::is_convertible_v<U *, T *>>>
    Ptr(Ptr<U> &&other) noexcept
        : m_c(std::exchange(other.m_c, nullptr))
    {}
    ~Ptr()
    {
        if (m_c)
            m_c->dropOwner();
    }

    Ptr &operator=(const Ptr &other) noexcept
    {
        Ptr(other).swap(*this);
        return *this;
    }
    Ptr &operator=(Ptr &&other) noexcept
    {
        Ptr(std::move(other)).swap(*this);
        return *this;
    }
    Ptr &operator=(std::nullptr_t) noexcept
    {
        reset();
        return *this;
    }

    T *get() const noexcept { return m_c ? static_cast<T *>(const_cast<detail::Counted *>(m_c)) : nullptr; }
    T &operator*() const noexcept { return *get(); }
    T *operator->() const noexcept { return get(); }
    explicit operator bool() const noexcept { return m_c != nullptr; }
    void reset() noexcept { Ptr().swap(*this); }
    void reset(T *p) noexcept { Ptr(p).swap(*this); }
    void swap(Ptr &other) noexcept { std::swap(m_c, other.m_c); }
    long use_count() const noexcept { return m_c ? m_c->ownerCount() : 0; }

    // Gives up the share without dropping it; for the codec's own use.
    T *release() noexcept
    {
        T *p = get();
        m_c = nullptr;
        return p;
    }

private:
    template<class>
    friend class Ptr;
    const detail::Counted *m_c = nullptr;
};

template<class T, class U>
bool operator==(const Ptr<T> &a, const Ptr<U> &b) noexcept
{
    return a.get() == b.get();
}
template<class T>
bool operator==(const Ptr<T> &a, std::nullptr_t) noexcept
{
    return !a;
}
template<class T, class U>
bool operator<(const Ptr<T> &a, const Ptr<U> &b) noexcept
{
    return std::less<const void *>()(a.get(), b.get());
}

template<class T, class... Args>
Ptr<T> make(Args &&...args)
{
    return Ptr<T>(new T(std::forward<Args>(args)...));
}

template<class T, class U>
Ptr<T> dynamicPointerCast(const Ptr<U> &p) noexcept
{
    return Ptr<T>(dynamic_cast<T *>(p.get()));
}

template<class T, class U>
Ptr<T> staticPointerCast(const Ptr<U> &p) noexcept
{
    return Ptr<T>(static_cast<T *>(p.get()));
}

template<class T>
size_t qHash(const Ptr<T> &p, size_t seed = 0) noexcept
{
    return ::qHash(static_cast<const void *>(p.get()), seed);
}

} // namespace amf

template<class T>
struct std::hash<amf::Ptr<T>>
{
    size_t operator()(const amf::Ptr<T> &p) const noexcept { return std::hash<const void *>()(p.get()); }
};
