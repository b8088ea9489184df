/*
 * Copies a measurement field by field between the engine's record and the app's, converts the user
 * profile both ways, and tests a record's main numbers for being finite. The functions are
 * independent of each other and share no state.
 */
#include "Vitalune/Services/HealthMonitor/HealthVariability+EngineRecord.hpp"

#include "Vitalune/Extensions/Date+DayTexts.hpp"

#include <cmath>
#include <initializer_list>

HealthVariability healthVariability(const HMHealthVariability& engineResult) {
    // The false is the synchronised flag: a fresh engine result has not been sent yet.
    return HealthVariability(engineResult.id, millisecondDate(engineResult.date), false,
                             engineResult.bpm, engineResult.statistical, engineResult.geometric,
                             engineResult.spectral, engineResult.bio, engineResult.source);
}

HMHealthVariability engineRecord(const HealthVariability& healthVariability) {
    // The date is copied as it stands, so after a trip through the app's record it keeps only the
    // milliseconds left by healthVariability().
    return HMHealthVariability{healthVariability.id,          healthVariability.date,
                               healthVariability.bpm,         healthVariability.statistical,
                               healthVariability.geometric,   healthVariability.spectral,
                               healthVariability.bio,         healthVariability.source};
}

bool hasFiniteKeyValues(const HMHealthVariability& record) {
    const auto& s = record.statistical;
    const auto& a = record.spectral.frequency.absolute;
    const auto& b = record.bio;
    // The element type is deduced from the list, so a value added here has to be a double like the
    // others. One NaN or infinity is enough to fail the record.
    for (const double value :
         {record.bpm.last, record.bpm.min, record.bpm.max, record.bpm.mean, s.avrr, s.rmssd, s.sdnn,
          s.pnn50, s.cv, s.respiratoryRate, record.geometric.stressIndex, a.total, a.hf, a.lf,
          a.vlf, b.energy, b.stress, b.tension, b.balance.health})
        if (!std::isfinite(value)) return false;
    return true;
}

HMHealthVariability::Profile engineProfile(const HealthVariability::Profile& profile) {
    using EngineGender = HMHealthVariability::Profile::Gender;
    // Anything other than female becomes male; appProfile() treats the opposite direction the same
    // way.
    return {profile.age, profile.gender == Gender::female ? EngineGender::female : EngineGender::male};
}

HealthVariability::Profile appProfile(const HMHealthVariability::Profile& profile) {
    using EngineGender = HMHealthVariability::Profile::Gender;
    return {profile.age, profile.gender == EngineGender::female ? Gender::female : Gender::male};
}
