#pragma once

#include <QObject>

#include <memory>

namespace net {

// Cookies that several accesses share (HttpAccess::setCookieStore), so that
// they outlive any one of them. Held by shared_ptr. The cookies themselves
// live in an object of the network library, made on first use.
class CookieStore
{
public:
    CookieStore();
    ~CookieStore();
    CookieStore(const CookieStore &) = delete;
    CookieStore &operator=(const CookieStore &) = delete;

    // For the network library's side: the object holding the cookies, null
    // until set; the store owns it.
    QObject *jar() const { return m_jar.get(); }
    void setJar(QObject *jar) { m_jar.reset(jar); }

private:
    std::unique_ptr<QObject> m_jar;
};

} // namespace net
