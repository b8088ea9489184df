#pragma once
// The result tutorial's root view, the pager: six pages stacked over a black background, one shown
// at a time. Next fades the shown page out and the next one in (the dark style skips the summary
// page and shows the dark feedback page first); Skip, and Next on the last page, ask to close
// through closeSubject. Each step sends its analytics. Owned by the tutorial controller, which
// configures it once; main queue only.
//
// Pages by the page counter (0 to 4, only growing): 0 the feedback page (light or dark), 1 the
// summary page (light style only), 2 pulse, 3 stress, 4 the statistical page.

#include "Rx/PublishSubject.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Models/Storage/HealthVariability+Profile.hpp"
#include "Vitalune/Models/Storage/HealthVariability.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/HRVResult+BlockSupport.hpp"

#include <memory>
#include <string>
#include <variant>
#include <vector>

class UILabel;

namespace HRVResult {

class TutorialView : public AppView {
public:
    class InfoView;
    class CardPageView;
    class FeedbackView;
    class BlackFeedbackView;
    class SummaryView;
    class TilePageView;
    class PulseView;
    class StressView;
    class AvrrView;

    // Seconds of one page's fade.
    static constexpr double pageFadeDuration = 0.35;

    TutorialView();
    explicit TutorialView(const CGRect& frame);
    ~TutorialView() override;

    [[nodiscard]] std::string className() const override { return "TutorialView"; }

    // The body text of the dark pages and of the detail pages: "primary_medium_black",
    // "SFProDisplay-Regular" 16, any number of lines.
    static void styleFeedbackLabel(UILabel& label);

    // Fills every page from the measurement and picks the first page by the style. Called once.
    void configure(bool blackStyleEnabled, const HealthVariability& item,
                   const Interpreter& interpreter, const Trend& trend,
                   const HealthVariability::Profile& profile,
                   const std::vector<HealthVariability>& prevHealthVariabilityItems);

    [[nodiscard]] bool blackStyleEnabled() const { return blackStyleEnabled_; }

    Rx::PublishSubject<std::monostate> closeSubject;
    const std::shared_ptr<UIView> bgView;
    const std::shared_ptr<FeedbackView> feedbackView;
    const std::shared_ptr<BlackFeedbackView> blackFeedbackView;
    const std::shared_ptr<SummaryView> summaryView;
    const std::shared_ptr<PulseView> pulseView;
    const std::shared_ptr<StressView> stressView;
    const std::shared_ptr<AvrrView> avrrView;

protected:
    void setupViews() override;
    void setup() override;

private:
    [[nodiscard]] std::weak_ptr<TutorialView> weakPager();
    void bindCloseStream();
    void bindNextStream();
    // Fades to the page after `counter`; the counter after the step.
    int step(int counter);

    bool blackStyleEnabled_ = false;
};

} // namespace HRVResult
