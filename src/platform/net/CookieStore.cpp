/*
 * Defines the store's construction and destruction, which frees its jar.
 */
#include "CookieStore.h"

namespace net {

CookieStore::CookieStore() = default;

CookieStore::~CookieStore() = default;

} // namespace net
