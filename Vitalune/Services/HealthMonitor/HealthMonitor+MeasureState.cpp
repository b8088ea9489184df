/*
 * Turns the engine's measurement state into the app's own value and gives each case its texts. The
 * engine's state comes in through from(), which picks the case, copies the payload and builds the
 * result with the named factories, so case and payload are set together. title() and tips() then
 * look up the keys of the stored case. Each switch lists its cases without a default, and the line
 * after it answers for a value outside the enum.
 */
#include "Vitalune/Services/HealthMonitor/HealthMonitor+MeasureState.hpp"

#include "Vitalune/Services/HealthMonitor/HealthMonitor+Localization.hpp"

#include <ostream>

namespace HealthMonitor {

MeasureState MeasureState::detecting(double rrBpmInterval, double bpm) {
    MeasureState state(Case::detecting);
    state.detecting_ = Detecting{rrBpmInterval, bpm};
    return state;
}

// Only progress_ is filled; detecting_ stays absent, so a reader can tell from the payloads which
// kind of figures it has.
MeasureState MeasureState::progress(Progress payload) {
    MeasureState state(Case::progress);
    state.progress_ = std::move(payload);
    return state;
}

// Shares progress_ with the progress case: progressPayload() answers for both, and only kind()
// tells a running measurement from a finished one.
MeasureState MeasureState::finished(Progress payload) {
    MeasureState state(Case::finished);
    state.progress_ = std::move(payload);
    return state;
}

MeasureState MeasureState::from(const HMHealthMonitor::MeasureState& engineState) {
    using Engine = HMHealthMonitor::MeasureState::Case;
    // An engine state without a payload gives an empty one, with no intervals and a rate of 0, so
    // progressPayload() is set for both cases that use this.
    const auto progressOf = [&] {
        const auto& p = engineState.progressPayload();
        return p ? Progress{p->rrIntervals, p->rrBpmIntervals, p->bpm} : Progress{};
    };
    switch (engineState.kind()) {
    case Engine::detecting: {
        const auto& d = engineState.detectingPayload();
        return d ? detecting(d->rrBpmInterval, d->bpm) : detecting(0, 0);
    }
    case Engine::progress: return progress(progressOf());
    case Engine::finished: {
        auto payload = progressOf();
        // Tested again because progressOf hides a missing payload. Without one, both fields stay
        // absent and the result reads as not refused.
        if (const auto& p = engineState.progressPayload()) {
            payload.intervalCount = intervalCount(p->cleaning);
            payload.retakeReason = RetakeReason::of(*p);
        }
        return finished(std::move(payload));
    }
    case Engine::noFinger: return noFinger();
    case Engine::calibrating: return calibrating();
    case Engine::motion: return motion();
    }
    // An engine value outside the listed cases is shown as a missing finger.
    return noFinger();
}

std::optional<HealthVariability::IntervalCount>
intervalCount(const HMHealthMonitor::IntervalCleaning& cleaning) {
    if (cleaning.collected == 0) return std::nullopt;
    return HealthVariability::IntervalCount{static_cast<std::int64_t>(cleaning.collected),
                                            static_cast<std::int64_t>(cleaning.leftOut)};
}

const char* MeasureState::titleKey(Case kind) {
    switch (kind) {
    case Case::detecting: return "measurement_preparing";
    case Case::progress: return "measurement_measuring";
    case Case::finished: return "measurement_done";
    case Case::noFinger: return "measurement_no_finger";
    case Case::calibrating: return "measurement_calibrating";
    case Case::motion: return "measurement_motion_detected";
    }
    return "";
}

// Detecting and progress share their tips, so the texts stay the same when one passes into the
// other.
std::vector<const char*> MeasureState::tipKeys(Case kind) {
    switch (kind) {
    case Case::detecting:
    case Case::progress:
        return {"measurement_breathe_normally", "measurement_relax_and_stay",
                "measurement_taking_rate_rhythm"};
    case Case::finished: return {"measurement_see_what_heart_tells"};
    case Case::noFinger:
        return {"measurement_place_tip_on_camera", "measurement_cover_entire_lens",
                "measurement_place_finger_on_lens"};
    case Case::calibrating:
        return {"measurement_hold_comfortably", "measurement_dont_press_hard",
                "measurement_finding_pulse"};
    case Case::motion: return {"measurement_try_hold_steady", "measurement_movement_warning"};
    }
    return {};
}

std::string MeasureState::title() const { return localizedText(titleKey(case_)); }

std::vector<std::string> MeasureState::tips() const {
    std::vector<std::string> texts;
    for (const auto* key : tipKeys(case_))
        texts.push_back(localizedText(key));
    return texts;
}

std::ostream& operator<<(std::ostream& out, MeasureState::Case kind) {
    switch (kind) {
    case MeasureState::Case::detecting: return out << "detecting";
    case MeasureState::Case::progress: return out << "progress";
    case MeasureState::Case::finished: return out << "finished";
    case MeasureState::Case::noFinger: return out << "noFinger";
    case MeasureState::Case::calibrating: return out << "calibrating";
    case MeasureState::Case::motion: return out << "motion";
    }
    return out;
}

// Prints how many intervals there are, not their values: 12 intervals at 64 bpm give "progress(12
// intervals, 64)". The interval count and retake reason of a finished state are not printed.
std::ostream& operator<<(std::ostream& out, const MeasureState& state) {
    out << state.kind();
    if (const auto& d = state.detectingPayload()) out << "(" << d->rrBpmInterval << ", " << d->bpm << ")";
    if (const auto& p = state.progressPayload())
        out << "(" << p->rrIntervals.size() << " intervals, " << p->bpm << ")";
    return out;
}

} // namespace HealthMonitor
