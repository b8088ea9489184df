#pragma once
// The outcome of the last completed heart-risk test, kept in the standard user defaults and
// republished whenever its "date" is written. Made once by the session service and kept for the
// life of the process. Observation reports on the thread that writes "date" (the main thread).

#include "Vitalune/Models/HeartRisk/HeartRiskFactors.hpp"
#include "Vitalune/Models/HeartRisk/VitaluneRisk+Algorithm.hpp"

#include "Foundation/Date.hpp"
#include "Foundation/ObservationToken.hpp"
#include "Foundation/UserDefaults.hpp"
#include "Rx/ReplaySubject.hpp"

#include <memory>
#include <optional>
#include <vector>

struct HeartRiskTestResult {
    Foundation::Date date;
    std::int64_t riskFactorCount = 0;
    double userRiskPercentage = 0;
    double optimalRiskPercentage = 0;
    std::int64_t ignoreQuestionNumbers = 0;
    VitaluneRisk::UserParameters userParameters;
    bool skippedCholesterolStep = false;
    bool skippedSystolicStep = false;
};

class SessionHeartRiskTestResultConfig
    : public std::enable_shared_from_this<SessionHeartRiskTestResultConfig> {
    struct Passkey {};

public:
    // Starts observing "date": a stored result is published at once.
    [[nodiscard]] static std::shared_ptr<SessionHeartRiskTestResultConfig> make();
    explicit SessionHeartRiskTestResultConfig(Passkey);
    SessionHeartRiskTestResultConfig(const SessionHeartRiskTestResultConfig&) = delete;
    SessionHeartRiskTestResultConfig& operator=(const SessionHeartRiskTestResultConfig&) = delete;

    // Writes the sixteen keys, "date" last, so that its observation sees the new values only.
    void save(const VitaluneRisk::UserParameters& userParameters,
              const std::vector<HeartRiskFactor>& riskFactors, std::int64_t ignoreQuestionNumbers,
              bool skippedCholesterolStep, bool skippedSystolicStep, Foundation::Date date,
              const VitaluneRisk::RiskParameters& riskParameters);
    // The stored result with the defaults for absent or mistyped keys; kept in
    // `heartRiskTestResult`.
    HeartRiskTestResult readStoredResult();

    // The last stored result, then every newly saved one.
    Rx::ReplaySubject<HeartRiskTestResult> savedSubject{1};
    [[nodiscard]] const std::optional<HeartRiskTestResult>& heartRiskTestResult() const {
        return heartRiskTestResult_;
    }

private:
    std::optional<HeartRiskTestResult> heartRiskTestResult_;
    std::shared_ptr<Foundation::UserDefaults> userDefaults_;
    Foundation::ObservationToken dateObservation_; // last: stops before the rest goes
};

// The streams of these element types compile once, in the source file, not in every file that
// includes this header.
#if RX_STREAMS_COMPILED_ONCE
extern template class Rx::Observable<HeartRiskTestResult>;
#endif
