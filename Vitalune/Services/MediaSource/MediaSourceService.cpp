/*
 * Settles the install's media source from whichever answer arrives first. Construction is followed
 * by registering with the attribution kit and arming a timer; after that, conversion data, a kit
 * failure and the timer compete for one atomic flag. Only conversion data can change the stored
 * source, and only if the tracking state or an empty record calls for it. Failure and timeout
 * leave the record as it was, so a later launch can still decide. Each winning path ends by
 * emitting the time.
 */
#include "Vitalune/Services/MediaSource/MediaSourceService.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"

#include "Backend/ServiceKeys.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/Date.hpp"
#include "Foundation/DispatchQueue.hpp"
#include "Foundation/UserDefaults.hpp"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <optional>

namespace {

// Texts passed in bring their own leading blank: " offline" prints as "Attribution offline".
std::string say(const std::string& text) {
    return std::string(MediaSourceService::serviceName) + text;
}

// A value that is present but not text counts as missing, so callers have one absent case to
// handle.
std::optional<std::string> text(const Backend::ConversionData& data, const std::string& key) {
    const auto found = data.find(key);
    if (found == data.end()) return std::nullopt;
    const auto* value = std::get_if<std::string>(&found->second);
    if (!value) return std::nullopt;
    return *value;
}

// Lower-cased (every script, not only ASCII), then every blank made an underscore.
std::string normalised(const std::string& source) {
    auto unicode = icu::UnicodeString::fromUTF8(
        icu::StringPiece(source.data(), static_cast<int32_t>(source.size())));
    unicode.toLower(icu::Locale::getRoot());
    std::string out;
    unicode.toUTF8String(out);
    // Going byte by byte is enough, because the blank's byte never occurs inside a multi-byte
    // UTF-8 character.
    for (auto& c : out) {
        if (c == ' ') c = '_';
    }
    return out;
}

// The conversion data as text to text; empty when any value is not text.
Foundation::PropertyListValue::Dictionary installData(const Backend::ConversionData& data) {
    Foundation::PropertyListValue::Dictionary texts;
    for (const auto& [key, value] : data) {
        const auto* held = std::get_if<std::string>(&value);
        if (!held) return {};
        texts.emplace(key, *held);
    }
    return texts;
}

} // namespace

std::shared_ptr<MediaSourceService>
MediaSourceService::make(std::shared_ptr<SessionService> sessionService,
                         const Backend::ServiceKeys& keys) {
    auto service = Foundation::makeShared<MediaSourceService>(Passkey{}, std::move(sessionService));
    // Registration and the timer need shared_from_this() and weak_from_this(), which work only
    // once a shared pointer owns the object, so neither can move into the constructor.
    service->start(keys);
    service->armOfflineTimeout();
    return service;
}

MediaSourceService::MediaSourceService(Passkey, std::shared_ptr<SessionService> sessionService)
    : sessionService_(std::move(sessionService)), attribution_(Backend::Attribution::shared()) {}

void MediaSourceService::start(const Backend::ServiceKeys& keys) {
    attribution_->setDeveloperKey(keys.attributionDeveloperKey);
    attribution_->setAppID(keys.attributionAppID);
    attribution_->setDelegate(shared_from_this());
}

void MediaSourceService::armOfflineTimeout() {
    // The weak capture keeps the pending timer from extending the service's life; if the service
    // is gone by then, nothing happens.
    Foundation::DispatchQueue::main().asyncAfter(offlineTimeout, [weak = weak_from_this()] {
        if (const auto self = weak.lock()) self->handleOfflineTimeout();
    });
}

void MediaSourceService::onConversionDataSuccess(const Backend::ConversionData& conversionInfo) {
    handleConversionData(conversionInfo);
}

void MediaSourceService::onConversionDataFail(const Backend::AttributionError& error) {
    handleConversionFailure(error);
}

void MediaSourceService::handleOfflineTimeout() {
    // exchange() sets the flag and returns its previous value in one step, so of two threads
    // arriving together exactly one sees false and goes on.
    if (receivedRemoteResponse_.exchange(true)) return;
    Foundation::print(say(" offline"));
    emitNow();
}

void MediaSourceService::handleConversionFailure(const Backend::AttributionError& error) {
    if (receivedRemoteResponse_.exchange(true)) return;
    Foundation::print(say(" fail: organic " + error.localizedDescription));
    emitNow();
}

void MediaSourceService::handleConversionData(const Backend::ConversionData& data) {
    if (receivedRemoteResponse_.exchange(true)) return;
    const auto& tracking = sessionService_->appTrackingTransparencyConfig;
    const auto state = tracking->state();
    switch (state) {
    case AppTrackingTransparencyState::unknown:
        Foundation::print(say(" success without ATT"));
        break;
    case AppTrackingTransparencyState::receivedNotApplied:
        Foundation::print(say(" success with applying ATT"));
        break;
    case AppTrackingTransparencyState::receivedApplied:
        Foundation::print(say(" success. Already ATT applied"));
        break;
    }
    // In this state the source is decided again even if one is already stored. Otherwise it is
    // decided only while the stored one is missing or empty; a stored "organic" counts as decided
    // and is kept.
    if (state == AppTrackingTransparencyState::receivedNotApplied) {
        // The new state goes both to the defaults and to the relay, before the decision is made.
        tracking->userDefaults->set(static_cast<int>(AppTrackingTransparencyState::receivedApplied),
                                    "state");
        tracking->trackingAuthorizationStatusRelay.accept(
            AppTrackingTransparencyState::receivedApplied);
        decide(data);
    } else if (sessionService_->mediaSourceConfig->userDefaults->optionalString("mediaSource")
                   .value_or("")
                   .empty()) {
        decide(data);
    }
    // Emitting comes last, so a subscriber reacting to it finds any new source already stored.
    emitNow();
}

void MediaSourceService::decide(const Backend::ConversionData& data) {
    const auto analytics = AnalyticsService::shared();
    std::string source = "organic";
    const auto status = text(data, "af_status");
    // An absent status compares unequal to the text, so it takes the organic branch too; only the
    // extra console line below tells the two apart.
    if (status == "Non-organic") {
        if (const auto mediaSource = text(data, "media_source")) {
            source = normalised(*mediaSource);
            Foundation::print(say(" success: " + source));
            analytics->setUserProperty(AnalyticsUserProperty::mediaSource(source));
        }
        // The campaign is reported as a property independently of the media source, and is
        // normalised the same way.
        if (const auto campaign = text(data, "campaign"))
            analytics->setUserProperty(AnalyticsUserProperty::campaign(normalised(*campaign)));
    } else {
        if (status) Foundation::print("This is an organic install.");
        Foundation::print(say(" success: organic"));
        analytics->setUserProperty(AnalyticsUserProperty::mediaSource("organic"));
    }
    const auto& defaults = sessionService_->mediaSourceConfig->userDefaults;
    defaults->set(source, "mediaSource");
    defaults->set(installData(data), "installData");
}

void MediaSourceService::emitNow() {
    // The subject replays its latest value, so a subscriber that comes after the answer still
    // receives the time.
    fetchedSubject.onNext(Foundation::Date::now().timeIntervalSinceReferenceDate);
}
