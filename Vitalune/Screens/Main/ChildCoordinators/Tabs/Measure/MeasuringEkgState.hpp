#pragma once
// The ECG trace's state during a measurement: a beat with its whole-number rate, the end of the
// measurement with the last rate, or a flat line without a beat. A plain value.

#include <cstdint>
#include <iosfwd>

class MeasuringEkgState {
public:
    enum class Case { peak, finished, line };

    [[nodiscard]] static MeasuringEkgState peak(std::int64_t bpm) { return {Case::peak, bpm}; }
    [[nodiscard]] static MeasuringEkgState finished(std::int64_t bpm) {
        return {Case::finished, bpm};
    }
    [[nodiscard]] static MeasuringEkgState line() { return {Case::line, 0}; }

    [[nodiscard]] Case kind() const { return case_; }
    // The rate of `peak` and `finished`; 0 for `line`.
    [[nodiscard]] std::int64_t bpm() const { return bpm_; }

    bool operator==(const MeasuringEkgState&) const = default;

private:
    MeasuringEkgState(Case kind, std::int64_t bpm) : case_(kind), bpm_(bpm) {}
    Case case_;
    std::int64_t bpm_;
};

std::ostream& operator<<(std::ostream& out, const MeasuringEkgState& state);
