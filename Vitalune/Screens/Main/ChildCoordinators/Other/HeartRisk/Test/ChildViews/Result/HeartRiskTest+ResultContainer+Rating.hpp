#pragma once
// The rating card of the result page: the title, the band's rating animation (tag 100, behind the
// rest, on the hidden 259 × 137 placeholder's frame, played once 0.3 s after configuring when the
// rounded risk is above 0), the band's state word with its caption, the user's and the optimal
// risk tiles and the date line. Owned by the result page; main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"

#include "Foundation/Date.hpp"
#include "UIKit/UILabel.hpp"

#include <memory>
#include <string>

namespace VectorAnimation {
class AnimationView;
}

namespace HeartRiskTest {

class RatingView : public AppSubView {
public:
    // The tag of the band animation in contentView.
    static constexpr std::int64_t animationTag = 100;

    // A tile of corner radius 5, 92 high, with its title and a one-decimal percentage.
    class ValueView : public AppSubView {
    public:
        explicit ValueView(std::string title);
        const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
        const std::shared_ptr<UILabel> valueLabel = Foundation::makeShared<UILabel>();

        void showUserRisk(double percentage);
        void showOptimalRisk(double percentage);

    protected:
        void setup() override;
    };

    RatingView();

    const std::shared_ptr<UIView> contentView = Foundation::makeShared<UIView>();
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<VectorAnimation::AnimationView> emptyRatingAnimationView;
    const std::shared_ptr<UILabel> stateLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> subStateLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<ValueView> userRiskView;
    const std::shared_ptr<ValueView> optimalRiskView;
    const std::shared_ptr<UILabel> dateLabel = Foundation::makeShared<UILabel>();

    void configure(Foundation::Date date, double userRisk, double optimalRisk);
    // The band's animation name; empty when the file is not among the resources.
    [[nodiscard]] static std::string animationName(double percentage);
    // "14 Dec 2026, 9:41 PM": day and month without ".", the year, the short time as the phone writes it.
    [[nodiscard]] static std::string dateText(Foundation::Date date);
    // The band animation on show; none before configure.
    [[nodiscard]] std::shared_ptr<VectorAnimation::AnimationView> bandAnimationView() const;

protected:
    void setup() override;
};

} // namespace HeartRiskTest
