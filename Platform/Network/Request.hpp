#pragma once
// Request: one HTTP request as a value (address, method, header fields, body bytes and time-out).
// The client sends it exactly as it stands; it adds no header fields of its own beyond those the
// transport needs (Host, Content-Length).

#include "Foundation/Data.hpp"
#include "Foundation/TimeInterval.hpp"
#include "Foundation/URL.hpp"
#include "Network/HTTPHeaders.hpp"
#include "Network/HTTPMethod.hpp"

#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>

namespace Network {

// The reply body a request takes unless its caller says otherwise (bytes): more than any page,
// image or reply of the services the app talks to, so that no reply can grow without bound.
inline constexpr std::size_t defaultMaximumBodySize = 32u << 20;

// The overall time-out a request takes unless its caller says otherwise (seconds).
inline constexpr double defaultMaximumDuration = 120;

struct Request {
    explicit Request(Foundation::URL url) : url(std::move(url)) {}

    Foundation::URL url;
    HTTPMethod method = HTTPMethod::get;
    HTTPHeaders headers;
    Foundation::Data body;
    // Idle time-out (seconds): the connection must be made, and then bytes must keep moving,
    // within this long. Measured on the wall clock by the transport, also in simulated mode.
    Foundation::TimeInterval timeoutInterval = 60;
    // Overall time-out (seconds): the whole transfer, from the connect to the reply's last byte,
    // ends within this long, so a server that sends a byte now and then is given up on too. It
    // fails as the idle time-out does (TimedOutError). Callers set one suited to what they fetch.
    Foundation::TimeInterval maximumDuration = defaultMaximumDuration;
    // The longest reply body taken (bytes): a longer reply fails with ReplyTooLargeError as soon as
    // it passes the limit, so no more than this is ever held. Every transfer has one; a caller
    // that expects more (a video) raises its own.
    std::size_t maximumBodySize = defaultMaximumBodySize;

    bool operator==(const Request&) const = default;
};

// A one-line description for logs: method, address, header names with their values and the body
// size. The Authorization (and Proxy-Authorization) value is replaced with "<redacted>" and the
// body bytes are never shown, so the line is safe to log.
[[nodiscard]] std::string redactedDescription(const Request& request);

// Prints redactedDescription(request).
std::ostream& operator<<(std::ostream& out, const Request& request);

} // namespace Network
