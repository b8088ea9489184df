#pragma once
// The heart-score page of the detail screen: a scrolling column of the info card, the trend card,
// the comparison card and the disclaimer. configure(user:points:) fills all of them, as often as
// it is called. The info card's share taps go out on `shareButtonTapSubject`; the disclaimer's
// source link on `openLinkSubject`, unless the page is being panned or was within the last 100
// ms. The cards take no touches while the content moves, from the fourth did-scroll event on.
// Made with make<HeartScoreView>(); main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Models/HeartAge/HeartAgePoint.hpp"
#include "Vitalune/Models/User/VitaluneUser.hpp"

#include "Rx/PublishSubject.hpp"
#include "UIKit/UIStackView.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Reusable/OneTouchScrollView.hpp"

#include <memory>
#include <variant>
#include <vector>

namespace DashboardView::DetailView {

class HeartScoreView : public AppSubView {
public:
    class InfoView;
    class TrendView;
    class ComparisonView;
    class DisclamerView;

    HeartScoreView();
    explicit HeartScoreView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "HeartScoreView"; }

    Rx::PublishSubject<std::monostate> shareButtonTapSubject;
    Rx::PublishSubject<std::monostate> openLinkSubject;
    const std::shared_ptr<OneTouchScrollView> scrollView =
        Foundation::makeShared<OneTouchScrollView>();
    const std::shared_ptr<UIStackView> stackView = Foundation::makeShared<UIStackView>();
    const std::shared_ptr<InfoView> infoView;
    const std::shared_ptr<TrendView> trendView;
    const std::shared_ptr<ComparisonView> comparisonView;
    const std::shared_ptr<DisclamerView> disclamerView;

    // `points` oldest first: the info card gets the last two, the trend card all of them, the
    // comparison card the latest score (none without points).
    void configure(const VitaluneUser& user, const std::vector<HeartAgePoint>& points);
    // True while a pan of the page runs and for 100 ms after it ends.
    [[nodiscard]] bool isPanning() const { return *panning_; }

    void layoutSubviews() override;

protected:
    void setupViews() override;
    void setup() override;

private:
    void setupBindings();

    std::shared_ptr<bool> panning_ = Foundation::makeShared<bool>(false);
};

} // namespace DashboardView::DetailView
