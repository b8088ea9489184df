#pragma once
// The circular readiness gauge: the newest score with its level, its trend against the one
// before and how many hours ago it was taken, or the check-in state when there is no score for
// the day in question. Also the readiness level of a score. Made with make<ReadinessProgressView>();
// main queue only.
//
// States: value (value, level, hours-ago and trend parts) and check-in (circle, plus and label),
// switched only by setCheckInMode.

#include "Foundation/Date.hpp"
#include "Foundation/Shared.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIStackView.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Reusable/CircularProgressView.hpp"
#include "Vitalune/Reusable/GradientView.hpp"

#include <optional>
#include <vector>

// One readiness value (0 to 100) for the moment `date`.
struct ReadinessEntry {
    Foundation::Date date;
    double readiness = 0;
    bool operator==(const ReadinessEntry&) const = default;
};

// The five bands of a rounded readiness score.
enum class ReadinessLevel { veryLow = 0, low = 1, average = 2, good = 3, excellent = 4 };

// Below 20, 40, 60 and 80 by the score rounded halves away from zero (not finite: 0).
[[nodiscard]] ReadinessLevel readinessLevel(double readiness);
[[nodiscard]] const char* readinessLevelTitleKey(ReadinessLevel level);
[[nodiscard]] const char* readinessLevelColorName(ReadinessLevel level);
// "very_low", "low", "average", "good", "excellent".
[[nodiscard]] const char* readinessLevelWord(ReadinessLevel level);

class ReadinessProgressView : public AppSubView {
public:
    ReadinessProgressView();
    explicit ReadinessProgressView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "ReadinessProgressView"; }

    const std::shared_ptr<CircularProgressView> circularProgressView;
    const std::shared_ptr<GradientView> checkInView;
    const std::shared_ptr<UIImageView> plusImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> checkInLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIStackView> infoStackView = Foundation::makeShared<UIStackView>();
    const std::shared_ptr<UILabel> dateLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> readinessValueLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIImageView> progressMarkImageView =
        Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> readinessLevelLabel = Foundation::makeShared<UILabel>();

    void setCheckInMode(bool isCheckIn);
    // `readinesses` newest first; `selectedDate` the day shown (none: today).
    void configure(const std::vector<ReadinessEntry>& readinesses,
                   std::optional<Foundation::Date> selectedDate);
    // Whether the newest entry belongs to the day shown: the same calendar day as the selected
    // day, or without one the same readiness day as now (days run from 05:00 to 05:00).
    [[nodiscard]] static bool isReadinessCurrent(std::optional<Foundation::Date> selectedDate,
                                                 std::optional<ReadinessEntry> newest);
    // The whole hours since `date` (none: now), floored and made positive, as text; hidden from
    // 24 hours on.
    void updateDateLabel(std::optional<Foundation::Date> date);

protected:
    void setup() override;
};
