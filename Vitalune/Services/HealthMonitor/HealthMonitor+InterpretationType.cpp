/*
 * Describes each interpretation type through one constant table, indexed by the enum's numeric
 * value, and maps the app's enum to the engine's. The name, title and icon functions read their
 * row through a single lookup, and an empty string in a row means the type has no such text or
 * image. Nothing here changes after start-up, so the lookups need no set-up call or order.
 */
#include "Vitalune/Services/HealthMonitor/HealthMonitor+InterpretationType.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+Localization.hpp"

#include "UIKit/UIImage.hpp"

#include <cstdio>
#include <cstdlib>
#include <ostream>

namespace HealthMonitor {

namespace {

// All three are string literals, so the pointers handed out stay valid for the whole run.
struct Row {
    const char* name;
    const char* titleKey;
    const char* iconName;
};

// In case order.
constexpr Row rows[] = {
    {"summary", "summary_title", "HRVResult/Tile/ico_summary_new"},
    {"bpm", "bpm_title", "HRVResult/Tile/ico_pulse_new"},
    {"stress", "stress_title", "HRVResult/Tile/ico_stress_new"},
    {"energy", "energy_title", "HRVResult/Tile/ico_energy_new"},
    {"tension", "tension_title", "HRVResult/Tile/ico_tension_new"},
    {"healthBalance", "health_balance_title", "HRVResult/Tile/ico_balance_new"},
    {"harmony", "harmony_title", "HRVResult/HalfPie/ico_harmony_new"},
    {"brainBodySynthesis", "brain_body_synthesis_title", "HRVResult/HalfPie/ico_balance_new"},
    {"avrr", "avrr_title", ""},
    {"sdnn", "sdnn_title", ""},
    {"rmssd", "rmssd_title", ""},
    {"pnn50", "pnn50_title", ""},
    {"hrv", "hrv_title", "HRVResult/Tile/ico_hrv_new"},
    {"cv", "cv_title", ""},
    {"respiratoryRate", "respiratory_rate_title", ""},
    {"relativeFrequency", "", ""},
    {"totalPower", "", ""},
    {"lf", "", ""},
    {"hf", "", ""},
    {"vlf", "", ""},
};
// These compare counts only: a new case without a row stops the build, but two swapped rows would
// compile and exchange their texts, so the order is kept by hand.
static_assert(std::size(rows) == allInterpretationTypes.size());
static_assert(std::size(rows) == HMHealthMonitor::interpretationTypeCount);

// Needs enumerators numbered from 0 without gaps; the index is not range-checked.
const Row& row(InterpretationType type) { return rows[static_cast<std::size_t>(type)]; }

} // namespace

HMHealthMonitor::InterpretationType engineType(InterpretationType type) {
    using E = HMHealthMonitor::InterpretationType;
    // Pairs cases by name, so the two enums may number theirs differently. The return after the
    // switch is reached only by a value outside the listed cases.
    switch (type) {
    case InterpretationType::summary: return E::summary;
    case InterpretationType::bpm: return E::bpm;
    case InterpretationType::stress: return E::stress;
    case InterpretationType::energy: return E::energy;
    case InterpretationType::tension: return E::tension;
    case InterpretationType::healthBalance: return E::healthBalance;
    case InterpretationType::harmony: return E::harmony;
    case InterpretationType::brainBodySynthesis: return E::brainBodySynthesis;
    case InterpretationType::avrr: return E::avrr;
    case InterpretationType::sdnn: return E::sdnn;
    case InterpretationType::rmssd: return E::rmssd;
    case InterpretationType::pnn50: return E::pnn50;
    case InterpretationType::hrv: return E::hrv;
    case InterpretationType::cv: return E::cv;
    case InterpretationType::respiratoryRate: return E::respiratoryRate;
    case InterpretationType::relativeFrequency: return E::relativeFrequency;
    case InterpretationType::totalPower: return E::totalPower;
    case InterpretationType::lf: return E::lf;
    case InterpretationType::hf: return E::hf;
    case InterpretationType::vlf: return E::vlf;
    }
    return E::summary;
}

const char* name(InterpretationType type) { return row(type).name; }

const char* titleKey(InterpretationType type) { return row(type).titleKey; }

std::string title(InterpretationType type) {
    // An empty key skips the localization lookup: lf gives an empty title, while bpm looks up
    // "bpm_title".
    const std::string key = titleKey(type);
    return key.empty() ? std::string() : localizedText(key);
}

const char* iconName(InterpretationType type) { return row(type).iconName; }

std::shared_ptr<UIImage> icon(InterpretationType type) {
    const std::string imageName = iconName(type);
    // Types without an icon, such as avrr, get an image object built without a bitmap rather than
    // a null pointer.
    if (imageName.empty()) return Foundation::makeShared<UIImage>(nullptr);
    auto image = UIImage::named(imageName);
    if (image) return image;
    // A named icon that can't be loaded ends the process, so the name is printed first.
    std::fprintf(stderr, "The image \"%s\" is missing from the app's images\n", imageName.c_str());
    std::abort();
}

std::ostream& operator<<(std::ostream& out, InterpretationType type) { return out << name(type); }

} // namespace HealthMonitor
