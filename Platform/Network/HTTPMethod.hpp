#pragma once
// The request methods the HTTP client sends; the raw value is the method name on the wire.

#include <iosfwd>
#include <string_view>

namespace Network {

// `delete_` keeps clear of the keyword (and of the DELETE macro of <arpa/nameser.h>).
enum class HTTPMethod { get, post, put, patch, delete_ };

// "GET", "POST", "PUT", "PATCH" or "DELETE".
[[nodiscard]] std::string_view rawValue(HTTPMethod method);

std::ostream& operator<<(std::ostream& out, HTTPMethod method);

} // namespace Network
