/*
 * Turns a measurement into the flat object the store keeps and back again, and tells the store
 * which members to keep under which property names. One converting constructor writes the fields,
 * the other reads them, so a stored value has to appear in both and in the property list. Lists of
 * measurements take a shorter path: summaryQuery skips the two long texts and summaryRecord
 * repairs what the reading constructor would otherwise derive from them. The comparison at store
 * level works on the same property list, so it sees exactly what is declared there.
 */
#include "Vitalune/Services/Storage/HealthVariabilityDB.hpp"

#include "Vitalune/Models/Storage/HealthVariability.hpp"

#include "ObjectStore/NumberList.hpp"

#include <cmath>
#include <cstring>

// The base constructor has already taken a new UUID and the current time when this body starts;
// both are replaced here, so converting the same record twice gives two objects under one id.
HealthVariabilityDB::HealthVariabilityDB(const HealthVariability& record) {
    id = record.id;
    date = record.date;
    const auto& balance = record.bio.balance;
    bioBalanceAutonomic = balance.autonomic;
    bioBalanceHarmony = balance.harmony;
    bioBalanceBrainBody = balance.brainBody;
    bioBalanceHealth = balance.health;
    bioBalanceLfhfRatio = balance.lfhfRatio;
    bioEnergy = record.bio.energy;
    bioStress = record.bio.stress;
    bioTension = record.bio.tension;
    bpmUniformityValue = record.bpm.uniformity.value;
    bpmLast = record.bpm.last;
    bpmMin = record.bpm.min;
    bpmMax = record.bpm.max;
    bpmMean = record.bpm.mean;
    // Each series becomes one text property; the reading constructor turns it back with
    // parseNumberList, so both sides must keep to the same text format.
    bpmRRIntervals = ObjectStore::numberListText(record.bpm.rrIntervals);
    bpmRRBpmIntervals = ObjectStore::numberListText(record.bpm.rrBpmIntervals);
    geometricStressIndex = record.geometric.stressIndex;
    isSyncedWithBack = record.isSyncedWithBack;
    spectralPars = record.spectral.pars;
    const auto& absolute = record.spectral.frequency.absolute;
    spectralFrequencyAbsoluteTotal = absolute.total;
    spectralFrequencyAbsoluteHf = absolute.hf;
    spectralFrequencyAbsoluteLf = absolute.lf;
    spectralFrequencyAbsoluteVlf = absolute.vlf;
    const auto& relative = record.spectral.frequency.relative;
    spectralFrequencyRelativeHfPercent = relative.hfPercent;
    spectralFrequencyRelativeLfPercent = relative.lfPercent;
    spectralFrequencyRelativeVlfPercent = relative.vlfPercent;
    const auto& statistical = record.statistical;
    statisticalAvrr = statistical.avrr;
    statisticalRmssd = statistical.rmssd;
    statisticalSdnn = statistical.sdnn;
    statisticalPnn50 = statistical.pnn50;
    statisticalCv = statistical.cv;
    statisticalRespiratoryRate = statistical.respiratoryRate;
    statisticalHrvScoreElite = statistical.hrvScore.elite;
    statisticalHrvScoreIthlete = statistical.hrvScore.ithlete;
    // The monitor is kept as its enumerator's number. Renumbering the enumerators would change
    // what objects already stored mean.
    sourceMonitorIndex = static_cast<std::int64_t>(record.source.monitor);
    sourceVersion = record.source.version;
    // Both optionals are set together or both stay empty, which the reading constructor relies on
    // when it rebuilds the count.
    if (record.intervalCount) {
        intervalsCollected = record.intervalCount->collected;
        intervalsLeftOut = record.intervalCount->leftOut;
    }
}

// Names each stored member once. An indexed() call applies to the property just before it, so
// moving a property line without its indexed() would index a neighbour instead. The blank factory
// starts an object from the tagged constructor, which skips the UUID and clock reading that the
// stored id and date would replace.
const ObjectStore::ObjectType<HealthVariabilityDB>& HealthVariabilityDB::objectType() {
    using T = HealthVariabilityDB;
    // Immutable once built and shared by every thread; built on first use.
    static const auto type =
        ObjectStore::ObjectType<T>::Builder("HealthVariabilityDB")
            .property("id", &T::id)
            .property("date", &T::date)
            .indexed()
            .property("bioBalanceAutonomic", &T::bioBalanceAutonomic)
            .property("bioBalanceHarmony", &T::bioBalanceHarmony)
            .property("bioBalanceBrainBody", &T::bioBalanceBrainBody)
            .property("bioBalanceHealth", &T::bioBalanceHealth)
            .property("bioBalanceLfhfRatio", &T::bioBalanceLfhfRatio)
            .property("bioEnergy", &T::bioEnergy)
            .property("bioStress", &T::bioStress)
            .property("bioTension", &T::bioTension)
            .property("bpmUniformityValue", &T::bpmUniformityValue)
            .property("bpmLast", &T::bpmLast)
            .property("bpmMin", &T::bpmMin)
            .property("bpmMax", &T::bpmMax)
            .property("bpmMean", &T::bpmMean)
            .property("bpmRRIntervals", &T::bpmRRIntervals)
            .property("bpmRRBpmIntervals", &T::bpmRRBpmIntervals)
            .property("geometricStressIndex", &T::geometricStressIndex)
            .property("isSyncedWithBack", &T::isSyncedWithBack)
            .indexed()
            .property("spectralPars", &T::spectralPars)
            .property("spectralFrequencyAbsoluteTotal", &T::spectralFrequencyAbsoluteTotal)
            .property("spectralFrequencyAbsoluteHf", &T::spectralFrequencyAbsoluteHf)
            .property("spectralFrequencyAbsoluteLf", &T::spectralFrequencyAbsoluteLf)
            .property("spectralFrequencyAbsoluteVlf", &T::spectralFrequencyAbsoluteVlf)
            .property("spectralFrequencyRelativeHfPercent", &T::spectralFrequencyRelativeHfPercent)
            .property("spectralFrequencyRelativeLfPercent", &T::spectralFrequencyRelativeLfPercent)
            .property("spectralFrequencyRelativeVlfPercent",
                      &T::spectralFrequencyRelativeVlfPercent)
            .property("statisticalAvrr", &T::statisticalAvrr)
            .property("statisticalRmssd", &T::statisticalRmssd)
            .property("statisticalSdnn", &T::statisticalSdnn)
            .property("statisticalPnn50", &T::statisticalPnn50)
            .property("statisticalCv", &T::statisticalCv)
            .property("statisticalRespiratoryRate", &T::statisticalRespiratoryRate)
            .property("statisticalHrvScoreElite", &T::statisticalHrvScoreElite)
            .property("statisticalHrvScoreIthlete", &T::statisticalHrvScoreIthlete)
            .property("sourceMonitorIndex", &T::sourceMonitorIndex)
            .indexed()
            .property("sourceVersion", &T::sourceVersion)
            .property("intervalsCollected", &T::intervalsCollected)
            .property("intervalsLeftOut", &T::intervalsLeftOut)
            .primaryKey("id")
            // What the heart scores of every measurement are made of, read from the index alone.
            .index({"date", "bpmMean", "statisticalRmssd", "statisticalSdnn"})
            .blank([] { return T(T::Blank{}); })
            .build();
    return type;
}

// The names left out must be spelled as objectType declares them. Objects read this way belong in
// summaryRecord, not directly in the HealthVariability constructor, which works from the interval
// texts.
ObjectStore::Query summaryQuery() {
    return HealthVariabilityDB::objectType()
        .query()
        .leavingOut("bpmRRIntervals")
        .leavingOut("bpmRRBpmIntervals");
}

// The constructor builds the rate part from the interval lists, which are empty here, so the
// stored minimum, maximum and mean are put in afterwards. With 58, 91 and 72 stored, the record
// reports just those although it has no intervals. The last rate and the uniformity value need no
// such step, as the constructor takes them from their own fields.
HealthVariability summaryRecord(const HealthVariabilityDB& db) {
    HealthVariability record(db);
    record.bpm.min = db.bpmMin;
    record.bpm.max = db.bpmMax;
    record.bpm.mean = db.bpmMean;
    return record;
}

namespace {
// Compares two property values, treating reals more loosely than plain equality does.
bool sameValue(const ObjectStore::Value& a, const ObjectStore::Value& b) {
    if (a.kind() == ObjectStore::Value::Kind::real && b.kind() == ObjectStore::Value::Kind::real) {
        const double x = a.asDouble();
        const double y = b.asDouble();
        // Three tests, each covering a case the others miss: identical bits settle the usual case,
        // x == y accepts 0.0 against -0.0, whose bits differ, and the last accepts two NaNs with
        // different payloads. Plain equality alone would call an unchanged object with a NaN in it
        // changed.
        return std::memcmp(&x, &y, sizeof x) == 0 || x == y || (std::isnan(x) && std::isnan(y));
    }
    // Other kinds, and pairs where just one side is a real, are left to the value type's own
    // equality.
    return a == b;
}
} // namespace

// Both records come from the same type, so position i is the same property in each and the left
// size bounds both. The id and date are properties too: two measurements with equal numbers but
// different ids are not the same.
bool hasSameStoredValues(const HealthVariabilityDB& a, const HealthVariabilityDB& b) {
    const auto& type = HealthVariabilityDB::objectType();
    const auto left = type.toRecord(a);
    const auto right = type.toRecord(b);
    for (std::size_t i = 0; i < left.values().size(); ++i)
        if (!sameValue(left.at(i), right.at(i))) return false;
    return true;
}

// Rebuilds the record from the flat fields. What was not stored is derived again by the types
// built below, from the values handed to them.
HealthVariability::HealthVariability(const HealthVariabilityDB& db)
    : id(db.id), date(db.date), isSyncedWithBack(db.isSyncedWithBack) {
    // The stored minimum, maximum and mean are not passed on; with full lists these follow from
    // the intervals.
    bpm = HMHealthVariability::Bpm(db.bpmLast,
                                   HMHealthVariability::Bpm::Uniformity(db.bpmUniformityValue),
                                   ObjectStore::parseNumberList(db.bpmRRIntervals),
                                   ObjectStore::parseNumberList(db.bpmRRBpmIntervals));
    statistical.avrr = db.statisticalAvrr;
    statistical.rmssd = db.statisticalRmssd;
    statistical.sdnn = db.statisticalSdnn;
    statistical.pnn50 = db.statisticalPnn50;
    statistical.hrvScore.elite = db.statisticalHrvScoreElite;
    statistical.hrvScore.ithlete = db.statisticalHrvScoreIthlete;
    statistical.cv = db.statisticalCv;
    statistical.respiratoryRate = db.statisticalRespiratoryRate;
    geometric.stressIndex = db.geometricStressIndex;
    spectral.pars = db.spectralPars;
    // Filled by position: total, HF, LF, VLF. The stored fields are all doubles, so a swapped pair
    // would still compile.
    spectral.frequency.absolute = {db.spectralFrequencyAbsoluteTotal,
                                   db.spectralFrequencyAbsoluteHf, db.spectralFrequencyAbsoluteLf,
                                   db.spectralFrequencyAbsoluteVlf};
    spectral.frequency.relative = {db.spectralFrequencyRelativeHfPercent,
                                   db.spectralFrequencyRelativeLfPercent,
                                   db.spectralFrequencyRelativeVlfPercent};
    bio.energy = db.bioEnergy;
    bio.stress = db.bioStress;
    bio.tension = db.bioTension;
    // LF comes before HF here, the reverse of the list above. The two powers are the stored
    // absolute ones, passed along because the balance has no LF and HF fields of its own in the
    // store.
    bio.balance = HMHealthVariability::Bio::Balance::fromStoredValues(
        db.bioBalanceAutonomic, db.bioBalanceHarmony, db.bioBalanceBrainBody, db.bioBalanceHealth,
        db.bioBalanceLfhfRatio, db.spectralFrequencyAbsoluteLf, db.spectralFrequencyAbsoluteHf);
    // A number that matches no monitor reads as ppg instead of failing, and converting that record
    // back for storage then writes ppg's number.
    source.monitor = HMHealthVariability::Source::monitorFromRawValue(db.sourceMonitorIndex)
                         .value_or(HMHealthVariability::Source::Monitor::ppg);
    source.version = db.sourceVersion;
    // Tests presence, not value: 120 collected and 0 left out gives a count of {120, 0}, while one
    // absent half leaves the whole count empty.
    if (db.intervalsCollected && db.intervalsLeftOut)
        intervalCount = IntervalCount{*db.intervalsCollected, *db.intervalsLeftOut};
}
