/*
 * Translates the engine's tracker response and trend direction into the app's own enums and writes
 * the app's values to streams by name. Each function is a switch with a fallback after it, keeps
 * no state and can be called in any order.
 */
#include "Vitalune/Services/HealthMonitor/HealthMonitor+TrackerResponse.hpp"

#include <ostream>

namespace HealthMonitor {

TrackerResponse trackerResponse(HMHealthMonitor::TrackerResponse engineResponse) {
    using Engine = HMHealthMonitor::TrackerResponse;
    // Matching by name keeps the result right even if the two enums number their enumerators
    // differently, which a cast would not.
    switch (engineResponse) {
    case Engine::permissionDenied: return TrackerResponse::permissionDenied;
    case Engine::permissionNotDetermined: return TrackerResponse::permissionNotDetermined;
    case Engine::track: return TrackerResponse::track;
    }
    // Reached for a value that matches no case, such as an integer cast to the enum. Without a
    // default label the compiler can still warn about an enumerator that has no case.
    return TrackerResponse::permissionNotDetermined;
}

TrendDirection trendDirection(HMHealthMonitor::TrendDirection engineDirection) {
    using Engine = HMHealthMonitor::TrendDirection;
    switch (engineDirection) {
    case Engine::noChanged: return TrendDirection::noChanged;
    case Engine::increased: return TrendDirection::increased;
    case Engine::decreased: return TrendDirection::decreased;
    }
    return TrendDirection::noChanged;
}

std::ostream& operator<<(std::ostream& out, TrackerResponse response) {
    switch (response) {
    case TrackerResponse::permissionDenied: return out << "permissionDenied";
    case TrackerResponse::permissionNotDetermined: return out << "permissionNotDetermined";
    case TrackerResponse::track: return out << "track";
    }
    // A value outside the enumerators writes nothing, and the stream is still returned for
    // chaining.
    return out;
}

std::ostream& operator<<(std::ostream& out, TrendDirection direction) {
    switch (direction) {
    case TrendDirection::noChanged: return out << "noChanged";
    case TrendDirection::increased: return out << "increased";
    case TrendDirection::decreased: return out << "decreased";
    }
    return out;
}

} // namespace HealthMonitor
