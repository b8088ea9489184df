#pragma once
// One HTTP transfer over libcurl, run to its end on the calling thread, and the handle through
// which another thread cancels it. Private to the Network library.

#include "Network/Request.hpp"
#include "Network/Response.hpp"

#include <mutex>

namespace Network::detail {

// Shared by a running transfer and whoever may cancel it; thread-safe. A cancel that comes
// before the transfer starts makes it fail at once.
class TransferControl {
public:
    TransferControl() = default;
    TransferControl(const TransferControl&) = delete;
    TransferControl& operator=(const TransferControl&) = delete;

    // Marks the transfer cancelled and wakes it if it waits on the network.
    void cancel() noexcept;
    [[nodiscard]] bool isCancelled() const;

    // The running transfer's multi handle (a CURLM*), registered so cancel() can wake it; false
    // when the transfer was cancelled already. Only the transfer calls these.
    bool attach(void* multi);
    void detach();

private:
    mutable std::mutex mutex_; // guards both members
    bool cancelled_ = false;
    void* multi_ = nullptr;
};

// Throws UnsupportedURLError or InvalidRequestError when `request` must not be sent.
void validate(const Request& request);

// Validates and sends `request`, waiting for the whole reply. Any status is a Response. Throws
// UnsupportedURLError, InvalidRequestError, TransportError, TimedOutError or CancelledError.
[[nodiscard]] Response transfer(const Request& request, TransferControl& control);

} // namespace Network::detail
