#pragma once
// The engine's result of one finished measurement and its part records: heart rate, time-domain,
// geometric, spectral and bio indexes, and the source of the intervals. Plain immutable-by-use
// values, copied freely between threads. Every record serialises as a keyed record whose keys are
// its field names in field order; equality compares fields in order with IEEE equality for numbers
// (NaN equals nothing, -0 equals 0).

#include "Foundation/Date.hpp"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct HMHealthVariability {
    // Heart rate of a measurement: the last rate and the lowest, highest and mean rate derived from
    // `rrBpmIntervals`, with the uniformity grade and both interval lists. Rates in beats per
    // minute, intervals in milliseconds.
    struct Bpm {
        // Share of intervals kept by the artefact removal (percent, 0..100) and its grade.
        struct Uniformity {
            enum class State : int { normal = 0, medium = 1, low = 2 };

            double value = 0;
            State state = State::low;

            Uniformity() = default;
            // Grades `value`: at most 75 is low, at most 95 medium, above that normal.
            explicit Uniformity(double value);

            bool operator==(const Uniformity&) const = default;
        };

        double last = 0;
        double min = 0;
        double max = 0;
        double mean = 0;
        Uniformity uniformity;
        std::vector<double> rrIntervals;
        std::vector<double> rrBpmIntervals;

        Bpm() = default;
        // Derives min, max and mean from `rrBpmIntervals` (60000 / interval); with an empty list
        // all three are `lastBpm`.
        Bpm(double lastBpm, Uniformity uniformity, std::vector<double> rrIntervals,
            std::vector<double> rrBpmIntervals);

        bool operator==(const Bpm&) const = default;
    };

    struct Statistical {
        struct HRVScore {
            double elite = 0;
            double ithlete = 0;
            bool operator==(const HRVScore&) const = default;
        };

        double avrr = 0;  // ms
        double rmssd = 0; // ms
        double sdnn = 0;  // ms
        double pnn50 = 0; // percent
        HRVScore hrvScore;
        double cv = 0;              // percent
        double respiratoryRate = 0; // breaths per minute

        bool operator==(const Statistical&) const = default;
    };

    struct Geometric {
        double stressIndex = 0;
        bool operator==(const Geometric&) const = default;
    };

    struct Spectral {
        struct Frequency {
            // Band powers in ms²; note the order: total, then high before low.
            struct Absolute {
                double total = 0;
                double hf = 0;
                double lf = 0;
                double vlf = 0;
                bool operator==(const Absolute&) const = default;
            };
            // Band powers as percentages of `total`.
            struct Relative {
                double hfPercent = 0;
                double lfPercent = 0;
                double vlfPercent = 0;
                bool operator==(const Relative&) const = default;
            };

            Absolute absolute;
            Relative relative;
            bool operator==(const Frequency&) const = default;
        };

        double pars = 0;
        Frequency frequency;
        bool operator==(const Spectral&) const = default;
    };

    struct Bio {
        struct Balance {
            double correlation = 0;
            double autonomic = 0;
            double harmony = 0;
            double brainBody = 0;
            double health = 0;
            double lfhfRatio = 0;
            double lf = 0; // ms², the LF power the record was built from
            double hf = 0; // ms², the HF power the record was built from

            // The computing initialiser: derives harmony and lfhfRatio from the correlation and
            // the LF and HF powers (weights lf/500 and hf/300, at most 1; ratio capped at 14).
            // `vlf` enters no field; `score` becomes `health`.
            [[nodiscard]] static Balance make(double autonomic, double correlation,
                                              double brainBody, double lf, double hf, double vlf,
                                              double score);
            // The stored-values initialiser: keeps every value and sets correlation to -1.
            [[nodiscard]] static Balance fromStoredValues(double autonomic, double harmony,
                                                          double brainBody, double health,
                                                          double lfhfRatio, double lf, double hf);

            bool operator==(const Balance&) const = default;
        };

        double energy = 0;
        double stress = 0;
        double tension = 0;
        Balance balance;
        bool operator==(const Bio&) const = default;
    };

    struct Source {
        enum class Monitor : int { ppg = 0, healthKit = 1 };

        Monitor monitor = Monitor::ppg;
        std::int64_t version = 1;

        // ppg for 0, healthKit for 1, nothing for any other integer.
        [[nodiscard]] static std::optional<Monitor> monitorFromRawValue(std::int64_t rawValue);

        bool operator==(const Source&) const = default;
    };

    // The person a result is interpreted for. Not serialised and without equality of its own.
    struct Profile {
        enum class Gender { female, male };
        // Every gender, in order.
        static constexpr Gender allCases[] = {Gender::female, Gender::male};

        std::int64_t age = 0;
        Gender gender = Gender::female;

        [[nodiscard]] static const char* rawValue(Gender gender);
        // Exactly "female" or "male" (case-sensitive); nothing otherwise.
        [[nodiscard]] static std::optional<Gender> genderFromRawValue(const std::string& rawValue);
    };

    std::string id;
    Foundation::Date date;
    Bpm bpm;
    Statistical statistical;
    Geometric geometric;
    Spectral spectral;
    Bio bio;
    Source source;

    // The RMSSD (ms) that a camera's beat timing alone gives a steady pulse at `bpm` (frame noise
    // of a twentieth of the pulse's height at 30 frames a second), measured from 50 to 160 bpm;
    // the nearest end outside that range.
    [[nodiscard]] static double cameraRmssdFloor(double bpm);
    // A camera's RMSSD above this (ms, as measured) is stored divided by `cameraRmssdDivisor`.
    static constexpr double cameraRmssdCorrectedAbove = 22;
    static constexpr double cameraRmssdDivisor = 3.6;
    // The RMSSD (ms) of `rrIntervals` as measured, before any correction: the root mean square of
    // the successive differences.
    [[nodiscard]] static double measuredRmssd(std::span<const double> rrIntervals);
    // The RMSSD as measured behind a stored one: that of the heart-rate record's intervals; without
    // intervals, the stored value where no correction can have made it (a camera's at most 22 / 3.6
    // ms), else nothing.
    [[nodiscard]] static std::optional<double> measuredRmssd(const Bpm& bpm, double storedRmssd,
                                                             Source::Monitor monitor);
    // Whether a camera measurement's RMSSD, as measured (the floor is a figure of the measured
    // intervals, not of the corrected RMSSD), lies below twice that floor at its mean rate: it
    // cannot be told from the timing's own. Never for an imported heartbeat series.
    [[nodiscard]] static bool rmssdAtCameraLimit(double meanBpm, double measuredRmssd,
                                                 Source::Monitor monitor);
    // The same of a stored RMSSD, measured again from the heart-rate record's intervals; not when
    // that cannot be known.
    [[nodiscard]] static bool rmssdAtCameraLimit(const Bpm& bpm, double storedRmssd,
                                                 Source::Monitor monitor);
    [[nodiscard]] bool rmssdAtCameraLimit() const;

    bool operator==(const HMHealthVariability&) const = default;
};

// Keyed serialisation. Reading requires every key, ignores unknown keys and throws
// HMHealthMonitor::DecodingError at the first missing key, wrong kind of value or unknown
// enumeration value. A date is written as seconds since the reference date (2001-01-01 UTC).
// Writing throws HMHealthMonitor::EncodingError naming the first key whose number (or list
// element) is NaN or infinite: JSON has no such numbers, and its text would read back as null.
void to_json(nlohmann::ordered_json& json, const HMHealthVariability::Bpm::Uniformity& value);
void from_json(const nlohmann::ordered_json& json, HMHealthVariability::Bpm::Uniformity& value);
void to_json(nlohmann::ordered_json& json, const HMHealthVariability::Bpm& value);
void from_json(const nlohmann::ordered_json& json, HMHealthVariability::Bpm& value);
void to_json(nlohmann::ordered_json& json, const HMHealthVariability::Statistical::HRVScore& value);
void from_json(const nlohmann::ordered_json& json,
               HMHealthVariability::Statistical::HRVScore& value);
void to_json(nlohmann::ordered_json& json, const HMHealthVariability::Statistical& value);
void from_json(const nlohmann::ordered_json& json, HMHealthVariability::Statistical& value);
void to_json(nlohmann::ordered_json& json, const HMHealthVariability::Geometric& value);
void from_json(const nlohmann::ordered_json& json, HMHealthVariability::Geometric& value);
void to_json(nlohmann::ordered_json& json,
             const HMHealthVariability::Spectral::Frequency::Absolute& value);
void from_json(const nlohmann::ordered_json& json,
               HMHealthVariability::Spectral::Frequency::Absolute& value);
void to_json(nlohmann::ordered_json& json,
             const HMHealthVariability::Spectral::Frequency::Relative& value);
void from_json(const nlohmann::ordered_json& json,
               HMHealthVariability::Spectral::Frequency::Relative& value);
void to_json(nlohmann::ordered_json& json, const HMHealthVariability::Spectral::Frequency& value);
void from_json(const nlohmann::ordered_json& json, HMHealthVariability::Spectral::Frequency& value);
void to_json(nlohmann::ordered_json& json, const HMHealthVariability::Spectral& value);
void from_json(const nlohmann::ordered_json& json, HMHealthVariability::Spectral& value);
void to_json(nlohmann::ordered_json& json, const HMHealthVariability::Bio::Balance& value);
void from_json(const nlohmann::ordered_json& json, HMHealthVariability::Bio::Balance& value);
void to_json(nlohmann::ordered_json& json, const HMHealthVariability::Bio& value);
void from_json(const nlohmann::ordered_json& json, HMHealthVariability::Bio& value);
void to_json(nlohmann::ordered_json& json, const HMHealthVariability::Source& value);
void from_json(const nlohmann::ordered_json& json, HMHealthVariability::Source& value);
void to_json(nlohmann::ordered_json& json, const HMHealthVariability& value);
void from_json(const nlohmann::ordered_json& json, HMHealthVariability& value);

// Each record prints as its keyed form, for test failure messages.
std::ostream& operator<<(std::ostream& out, const HMHealthVariability::Bpm::Uniformity& value);
std::ostream& operator<<(std::ostream& out, const HMHealthVariability::Bpm& value);
std::ostream& operator<<(std::ostream& out, const HMHealthVariability::Statistical& value);
std::ostream& operator<<(std::ostream& out, const HMHealthVariability::Geometric& value);
std::ostream& operator<<(std::ostream& out, const HMHealthVariability::Spectral& value);
std::ostream& operator<<(std::ostream& out, const HMHealthVariability::Bio& value);
std::ostream& operator<<(std::ostream& out, const HMHealthVariability::Source& value);
std::ostream& operator<<(std::ostream& out, const HMHealthVariability& value);
