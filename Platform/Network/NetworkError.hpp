#pragma once
// The errors of the HTTP client. Each carries the address of the request at fault; none carries a
// header or body. They travel as std::exception_ptr in a Result or an Rx error event.

#include <stdexcept>
#include <string>

namespace Network {

class NetworkError : public std::runtime_error {
public:
    NetworkError(const std::string& message, std::string url);
    // The request's address as written.
    [[nodiscard]] const std::string& url() const { return url_; }

private:
    std::string url_;
};

// The address is not one the client sends to: a scheme other than http or https, or no host.
// Raised before any I/O.
class UnsupportedURLError : public NetworkError {
public:
    using NetworkError::NetworkError;
};

// The request cannot be sent as it stands: a header name that is not a token, or a header value
// with a line break or NUL byte in it (which would let it add fields of its own). Raised before
// any I/O.
class InvalidRequestError : public NetworkError {
public:
    using NetworkError::NetworkError;
};

// No reply could be had: the host was not found, the connection was refused or dropped, TLS
// verification failed, or the reply was malformed.
class TransportError : public NetworkError {
public:
    using NetworkError::NetworkError;
};

// The connection could not be made, or the transfer stalled, within the request's time-out.
class TimedOutError : public NetworkError {
public:
    using NetworkError::NetworkError;
};

// The reply's body was longer than the request takes (Request::maximumBodySize); the transfer was
// cut off there.
class ReplyTooLargeError : public NetworkError {
public:
    using NetworkError::NetworkError;
};

// The request was cancelled (its subscription or task was disposed) before the reply was in.
class CancelledError : public NetworkError {
public:
    using NetworkError::NetworkError;
};

} // namespace Network
