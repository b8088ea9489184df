#pragma once
// Learns once per launch where this install came from, through the install-attribution kit:
// configures the kit (developer key and store app id from the service keys; the app coordinator
// starts it), takes the first of three answers (conversion data, a kit failure, or no answer
// within 5 s), decides and stores the media source in the session's media-source record,
// reports it as analytics user properties, and emits the moment of the answer once on
// `fetchedSubject`. Lives for the whole process, made by make().
//
// Threads: the kit's callbacks arrive on the kit's queue, the 5-s fallback on the main queue.
// Whichever claims `receivedRemoteResponse` first (one atomic exchange) is handled there; the
// others do nothing. The fallback is armed whatever the connection status, so start-up never
// waits for ever.
//
// States per launch: waiting -> answered (by data, failure or the fallback), never back.

#include "Foundation/TimeInterval.hpp"

#include "Backend/Attribution.hpp"

#include "Rx/ReplaySubject.hpp"

#include <atomic>
#include <memory>
#include <string>

namespace Backend {
struct ServiceKeys;
}
class SessionService;

class MediaSourceService : public Backend::AttributionDelegate,
                           public std::enable_shared_from_this<MediaSourceService> {
    struct Passkey {};

public:
    // The name the service's console lines start with.
    static constexpr const char* serviceName = "Attribution";
    static constexpr Foundation::TimeInterval offlineTimeout = 5.0;

    // Makes the service over the session's records, configures the kit with `keys` and arms
    // the fallback. The keys are handed to the kit and not kept.
    [[nodiscard]] static std::shared_ptr<MediaSourceService>
    make(std::shared_ptr<SessionService> sessionService, const Backend::ServiceKeys& keys);

    MediaSourceService(Passkey, std::shared_ptr<SessionService> sessionService);
    MediaSourceService(const MediaSourceService&) = delete;
    MediaSourceService& operator=(const MediaSourceService&) = delete;

    // The absolute time of the answer (seconds since 2001-01-01 00:00:00 UTC), at most once per
    // launch, on the thread of the answer.
    Rx::ReplaySubject<Foundation::TimeInterval> fetchedSubject{1};

    void onConversionDataSuccess(const Backend::ConversionData& conversionInfo) override;
    void onConversionDataFail(const Backend::AttributionError& error) override;

    // The three answers; only the first one of a launch does anything.
    void handleConversionData(const Backend::ConversionData& data);
    void handleConversionFailure(const Backend::AttributionError& error);
    void handleOfflineTimeout();

    // Whether an answer has been handled in this launch.
    [[nodiscard]] bool receivedRemoteResponse() const { return receivedRemoteResponse_.load(); }

private:
    void start(const Backend::ServiceKeys& keys);
    void armOfflineTimeout();
    // Decides the media source, reports it and stores it with the install data.
    void decide(const Backend::ConversionData& data);
    void emitNow();

    const std::shared_ptr<SessionService> sessionService_;
    const std::shared_ptr<Backend::Attribution> attribution_;
    std::atomic<bool> receivedRemoteResponse_{false};
};
