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

// The server's certificate did not verify: the connection ended before anything was sent.
class CertificateError : public TransportError {
public:
    using TransportError::TransportError;
};

// The connection closed while the reply's body was still coming: the reply is not whole.
class ReplyCutShortError : public TransportError {
public:
    using TransportError::TransportError;
};

// The connection was made, then dropped before a reply came.
class ConnectionDroppedError : public TransportError {
public:
    using TransportError::TransportError;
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
