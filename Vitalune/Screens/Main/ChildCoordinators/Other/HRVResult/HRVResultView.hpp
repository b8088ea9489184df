#pragma once
// The root view of the result screen: one scrolling column of the screen's parts under a fixed
// header, filled once from a measurement by configure(...), with the retake banner on top for a
// doubtful fresh measurement and the AI-coach panel at the bottom when the chat is on. It turns
// gestures into outputs (a tapped parameter, a share request, the coach, a podcast) and decides
// nothing about navigation. Owned by the result view controller. Main queue only.

#include "Vitalune/Core/Coordinators/Background/BackgroundView.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Models/PodcastSource.hpp"
#include "Vitalune/Models/Storage/HealthVariability.hpp"
#include "Vitalune/Reusable/OneTouchScrollView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/HRVResultViewModel.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+InterpretationType.hpp"
#include "Rx/PublishSubject.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIStackView.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

class HRVResultView : public AppView {
public:
    using Interpreter = HRVResultViewModel::Interpreter;
    using Trend = HRVResultViewModel::Trend;

    HRVResultView();
    explicit HRVResultView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "HRVResultView"; }

    // 96 pt with a notch, else 80; the gap under it is 20 pt.
    [[nodiscard]] static CGFloat headerHeight();
    static constexpr CGFloat headerSpacing = 20;
    static constexpr CGFloat aiCoachBannerInset = 166;

    // The panel's move for the last two vertical offsets: show (true), hide (false) or no
    // decision. `headerHeight` is the threshold at or below which it always shows.
    [[nodiscard]] static std::optional<bool>
    aiCoachBannerVisibility(std::optional<CGFloat> previous, CGFloat current,
                            CGFloat headerHeight);

    Rx::PublishSubject<HealthMonitor::InterpretationType> tappedSubject;
    Rx::PublishSubject<HealthVariability> openShareSubject;
    Rx::PublishSubject<HealthVariability> shareButtonTappedSubject;
    Rx::PublishSubject<std::monostate> askAICoachSubject;

    // The measurement last configured; none until then.
    [[nodiscard]] const std::optional<HealthVariability>& healthVariability() const {
        return healthVariability_;
    }
    [[nodiscard]] bool withRetakeBanner() const { return withRetakeBanner_; }
    // Whether parameter taps are dropped now (a pan of the column and 100 ms after it).
    [[nodiscard]] bool isPanning() const { return isPanning_; }

    const std::shared_ptr<BackgroundView> loadingView = make<BackgroundView>();
    const std::shared_ptr<UIView> containerView = std::make_shared<UIView>();
    const std::shared_ptr<OneTouchScrollView> scrollView = std::make_shared<OneTouchScrollView>();
    const std::shared_ptr<UIStackView> stackView = std::make_shared<UIStackView>();
    const std::shared_ptr<UILabel> statisticalTitleLabel = std::make_shared<UILabel>();
    const std::shared_ptr<UILabel> disclamerLabel = std::make_shared<UILabel>();

    void configure(const HealthVariability& item, const Interpreter& interpreter,
                   const Trend& trend, std::int64_t age, bool isMale,
                   const std::vector<HealthVariability>& prevHealthVariabilityItems,
                   bool withRetakeBanner, bool isNewResultCard,
                   const std::optional<PodcastSource>& podcastSource);
    // The shown state: visible, scrolled to the top, final insets, the column interactive.
    void showContent();
    // Adds the AI-coach panel at the bottom and 166 pt of bottom inset.
    void attachAICoachBanner();
    void startBannerAnimation();

    // A parameter tap from a part of the column: dropped while panning.
    void parameterTapped(HealthMonitor::InterpretationType type);

    void layoutSubviews() override;

protected:
    void setup() override;

private:
    void styleScrollView();
    void applyHeaderStyle(bool atTop);
    void makeConstraints();
    void bindScrolling();

    std::optional<HealthVariability> healthVariability_;
    bool withRetakeBanner_ = false;
    bool isPanning_ = false;
    // Counts pan ends, so that only the last one's delayed reset clears the flag.
    std::uint64_t panEnds_ = 0;
};
