#pragma once
// The stored form of one measurement, in the store "HRVHealthVariability": the record's numbers
// flattened into fields, the two interval series as number-list texts, the interval count as two
// optional integers. Indexed by date, by source, by the server's mark, and by date with the mean
// heart rate, RMSSD and SDNN (made as an older file opens). Not stored: the balance's correlation,
// LF and HF, and the uniformity grade (they are derived again on reading).

#include "Vitalune/Services/Storage/StorageObject.hpp"

#include "ObjectStore/ObjectType.hpp"

#include <cstdint>
#include <optional>
#include <string>

struct HealthVariability;

struct HealthVariabilityDB : StorageObject {
    double bioBalanceAutonomic = 0;
    double bioBalanceHarmony = 0;
    double bioBalanceBrainBody = 0;
    double bioBalanceHealth = 0;
    double bioBalanceLfhfRatio = 0;
    double bioEnergy = 0;
    double bioStress = 0;
    double bioTension = 0;
    double bpmUniformityValue = 0;
    double bpmLast = 0;
    double bpmMin = 0;
    double bpmMax = 0;
    double bpmMean = 0;
    std::string bpmRRIntervals;    // ms, number-list text
    std::string bpmRRBpmIntervals; // ms, number-list text
    double geometricStressIndex = 0;
    bool isSyncedWithBack = false;
    double spectralPars = 0;
    double spectralFrequencyAbsoluteTotal = 0;
    double spectralFrequencyAbsoluteHf = 0;
    double spectralFrequencyAbsoluteLf = 0;
    double spectralFrequencyAbsoluteVlf = 0;
    double spectralFrequencyRelativeHfPercent = 0;
    double spectralFrequencyRelativeLfPercent = 0;
    double spectralFrequencyRelativeVlfPercent = 0;
    double statisticalAvrr = 0;
    double statisticalRmssd = 0;
    double statisticalSdnn = 0;
    double statisticalPnn50 = 0;
    double statisticalCv = 0;
    double statisticalRespiratoryRate = 0;
    double statisticalHrvScoreElite = 0;
    double statisticalHrvScoreIthlete = 0;
    std::int64_t sourceMonitorIndex = 0;
    std::int64_t sourceVersion = 0;
    // The record's interval count: both set, or both absent where it is not known (every object
    // stored before schema version 7 reads so).
    std::optional<std::int64_t> intervalsCollected;
    std::optional<std::int64_t> intervalsLeftOut;

    HealthVariabilityDB() = default;
    // The blank that reading a stored object starts from (StorageObject::Blank).
    explicit HealthVariabilityDB(Blank blank) : StorageObject(blank) {}
    // A new, not yet stored object holding the record's values, under the record's id and date.
    explicit HealthVariabilityDB(const HealthVariability& healthVariability);

    // The type as the store declares it (class "HealthVariabilityDB").
    [[nodiscard]] static const ObjectStore::ObjectType<HealthVariabilityDB>& objectType();
};

// The query of the stored measurements that leaves both interval lists unread: what a list of
// every measurement reads, the lists being by far the longest part of an object.
[[nodiscard]] ObjectStore::Query summaryQuery();
// The record of an object read without its interval lists (summaryQuery): as
// HealthVariability(db) reads it, with both lists empty and the rate extremes and mean the stored
// ones (those the lists gave when the record was stored).
[[nodiscard]] HealthVariability summaryRecord(const HealthVariabilityDB& db);

// The same stored values, NaN counting as equal to NaN: what tells a changed object from an
// unchanged one.
[[nodiscard]] bool hasSameStoredValues(const HealthVariabilityDB& a, const HealthVariabilityDB& b);
