#pragma once
// The install-attribution kit: configured with the app's developer key and store app id, started
// once, and answering its delegate once with the install's conversion data or a failure. There is
// no attribution server here: the kit stays silent unless a test or the command-line driver feeds
// it an answer, which arrives on the kit's own serial queue ("backend.attribution") the given
// number of seconds after start() (or after the feed, when the kit has started already). The
// developer key is not kept (the kit notes only that it was set) and never logged. A shared
// instance of the Process, callable from any thread (a mutex guards the state; no delegate call
// runs under it).

#include "Foundation/DispatchQueue.hpp"
#include "Foundation/TimeInterval.hpp"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Backend {

// A conversion-data value as the kit delivers it: mixed kinds.
using AttributionValue = std::variant<std::string, std::int64_t, double, bool, std::nullptr_t>;
using ConversionData = std::map<std::string, AttributionValue>;

struct AttributionError {
    std::string localizedDescription;
    bool operator==(const AttributionError&) const = default;
};

class AttributionDelegate {
public:
    virtual ~AttributionDelegate() = default;
    virtual void onConversionDataSuccess(const ConversionData& conversionInfo) = 0;
    virtual void onConversionDataFail(const AttributionError& error) = 0;
};

class Attribution : public std::enable_shared_from_this<Attribution> {
public:
    Attribution();
    Attribution(const Attribution&) = delete;
    Attribution& operator=(const Attribution&) = delete;

    [[nodiscard]] static std::shared_ptr<Attribution> shared();

    void setDeveloperKey(const std::string& key);
    void setAppID(const std::string& appID);
    // Held weakly.
    void setDelegate(const std::shared_ptr<AttributionDelegate>& delegate);
    // Starts the kit once; later calls do nothing. Without a developer key the delegate gets a
    // failure saying so.
    void start();

    [[nodiscard]] bool hasDeveloperKey() const;
    [[nodiscard]] std::string appID() const;
    [[nodiscard]] bool isStarted() const;
    // The kit's own identifier of this installation: made on first use and kept in the sandbox,
    // so a relaunch reads the same one.
    [[nodiscard]] std::string installationId() const;
    [[nodiscard]] Foundation::DispatchQueue callbackQueue() const { return queue_; }

    // --- Feeding, for tests and the command-line driver. One answer per launch: a later feed
    // replaces an earlier one that has not been delivered yet.
    void feedConversionData(ConversionData data, Foundation::TimeInterval after = 0);
    void feedFailure(AttributionError error, Foundation::TimeInterval after = 0);

    // Conversion data from a JSON object of text, number, Boolean or null values (the command
    // line's form); none for anything else.
    [[nodiscard]] static std::optional<ConversionData> conversionData(std::string_view json);

private:
    using Answer = std::variant<ConversionData, AttributionError>;
    void feed(Answer answer, Foundation::TimeInterval after);
    void deliverLocked(Foundation::TimeInterval after);

    Foundation::DispatchQueue queue_;
    mutable std::mutex mutex_; // guards the members below
    bool hasDeveloperKey_ = false;
    std::string appID_;
    std::weak_ptr<AttributionDelegate> delegate_;
    bool started_ = false;
    bool answered_ = false;
    std::optional<Answer> answer_;
    Foundation::TimeInterval answerDelay_ = 0;
    std::uint64_t answerSerial_ = 0;
};

} // namespace Backend
