/*
 * Writes a finished heart-risk test to the user defaults as separate keys and turns those keys
 * back into one result. Control runs from save() through the defaults to the observation of
 * "date", which calls readStoredResult() and sends its value to savedSubject. Subscribers
 * therefore receive what was read back from the keys, not the arguments of save(). The stored
 * numbers and their decoding in the helpers below have to change together, because results already
 * stored keep the old numbers.
 */
#include "Vitalune/Services/Session/SessionHeartRiskTestResultConfig.hpp"

#include "Foundation/Shared.hpp"

namespace {

// The race is stored by case position, the gender as 1 for female and 0 for male.
std::int64_t storedGender(Gender gender) { return gender == Gender::female ? 1 : 0; }

// An absent position counts as 0, the first entry of allRaces. A negative position, or one at or
// past the end of the list, reads as white instead of indexing outside it.
Race storedRace(std::optional<std::int64_t> position) {
    const auto index = position.value_or(0);
    if (index < 0 || index >= static_cast<std::int64_t>(allRaces.size())) return Race::white;
    return allRaces[static_cast<std::size_t>(index)];
}

// Just 1 and 2 are told apart; an absent value, 0 or any other number reads as yes.
SmokerStatus storedSmokerStatus(std::optional<std::int64_t> raw) {
    if (raw == 1) return SmokerStatus::never;
    if (raw == 2) return SmokerStatus::former;
    return SmokerStatus::yes;
}

} // namespace

std::shared_ptr<SessionHeartRiskTestResultConfig> SessionHeartRiskTestResultConfig::make() {
    auto config = Foundation::makeShared<SessionHeartRiskTestResultConfig>(Passkey{});
    // The token is a member of the config it observes, so the callback holds a weak pointer; a
    // strong one would form a cycle and keep the config alive for good.
    config->dateObservation_ = config->userDefaults_->observe(
        "date", [weak = std::weak_ptr(config)](const std::optional<Foundation::PropertyListValue>& value) {
            // A removed "date", or a value that is no date, publishes nothing.
            const auto self = weak.lock();
            if (!self || !value || !value->is<Foundation::Date>()) return;
            self->savedSubject.onNext(self->readStoredResult());
        });
    return config;
}

SessionHeartRiskTestResultConfig::SessionHeartRiskTestResultConfig(Passkey)
    : userDefaults_(Foundation::UserDefaults::standard()) {}

void SessionHeartRiskTestResultConfig::save(const VitaluneRisk::UserParameters& user,
                                            const std::vector<HeartRiskFactor>& riskFactors,
                                            std::int64_t ignoreQuestionNumbers,
                                            bool skippedCholesterolStep, bool skippedSystolicStep,
                                            Foundation::Date date,
                                            const VitaluneRisk::RiskParameters& risk) {
    auto& d = *userDefaults_;
    const auto& clinic = user.clinicData;
    // The observation of "date" publishes a save; an equal date is no change to observe, so that
    // save publishes here.
    const bool sameDate = d.optionalDate("date") == date;
    d.set(static_cast<std::int64_t>(riskFactors.size()), "riskFactorCount");
    d.set(risk.userRiskPercentage, "userRisk");
    d.set(risk.optimalRiskPercentage, "optimalRisk");
    d.set(ignoreQuestionNumbers, "ignoreQuestionNumbers");
    d.set(storedGender(user.gender), "gender");
    d.set(static_cast<std::int64_t>(user.race), "race");
    d.set(static_cast<std::int64_t>(user.age), "age");
    d.set(static_cast<std::int64_t>(clinic.totalCholesterol), "totalCholesterol");
    d.set(static_cast<std::int64_t>(clinic.hdlc), "hdlc");
    d.set(static_cast<std::int64_t>(clinic.systolicBP), "systolicBP");
    d.set(clinic.isTreatedForHypertension, "isTreatedForHypertension");
    d.set(static_cast<std::int64_t>(clinic.smokerStatus), "smokerStatus");
    d.set(clinic.isDiabetes, "isDiabetes");
    d.set(skippedCholesterolStep, "skippedCholesterolStep");
    d.set(skippedSystolicStep, "skippedSystolicStep");
    // sameDate was worked out before this line; compared after it, the dates would match on each
    // save.
    d.set(date, "date");
    if (sameDate) savedSubject.onNext(readStoredResult());
}

// Called by the observation and by save() when the date is unchanged. Each call reads the keys
// afresh and replaces the kept result.
HeartRiskTestResult SessionHeartRiskTestResultConfig::readStoredResult() {
    const auto& d = *userDefaults_;
    // save() widened these values from the user's figures to 64 bits, so narrowing them here gives
    // the same numbers back.
    const auto integer = [&](const char* key) {
        return static_cast<int>(d.optionalInt(key).value_or(0));
    };
    HeartRiskTestResult result;
    // With nothing stored, the result is dated now and its figures are zero, so the date alone
    // does not show that a test was taken.
    result.date = d.optionalDate("date").value_or(Foundation::Date::now());
    result.riskFactorCount = d.optionalInt("riskFactorCount").value_or(0);
    result.userRiskPercentage = d.optionalDouble("userRisk").value_or(0);
    result.optimalRiskPercentage = d.optionalDouble("optimalRisk").value_or(0);
    result.ignoreQuestionNumbers = d.optionalInt("ignoreQuestionNumbers").value_or(0);
    auto& user = result.userParameters;
    user.gender = d.optionalInt("gender") == 1 ? Gender::female : Gender::male;
    user.race = storedRace(d.optionalInt("race"));
    user.age = integer("age");
    user.clinicData.totalCholesterol = integer("totalCholesterol");
    user.clinicData.hdlc = integer("hdlc");
    user.clinicData.systolicBP = integer("systolicBP");
    user.clinicData.isTreatedForHypertension = d.optionalBool("isTreatedForHypertension").value_or(false);
    user.clinicData.smokerStatus = storedSmokerStatus(d.optionalInt("smokerStatus"));
    user.clinicData.isDiabetes = d.optionalBool("isDiabetes").value_or(false);
    result.skippedCholesterolStep = d.optionalBool("skippedCholesterolStep").value_or(false);
    result.skippedSystolicStep = d.optionalBool("skippedSystolicStep").value_or(false);
    // Kept before the caller publishes it, so a subscriber that asks heartRiskTestResult() finds
    // the result it was just sent.
    heartRiskTestResult_ = result;
    return result;
}

#if RX_STREAMS_COMPILED_ONCE
template class Rx::Observable<HeartRiskTestResult>;
#endif
