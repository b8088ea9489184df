#pragma once
// The small print under the heart-score cards: the "important" lead in orange, the text, and the
// source, whose first occurrence is a link; a tap on it emits on `openLinkSubject`. Made with
// make<DisclamerView>(); main queue only.

#include "Vitalune/Components/Controls/KXHyperLabel.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/HeartAge/Dashboard+DetailView+HeartAge.hpp"

namespace DashboardView::DetailView {

class HeartScoreView::DisclamerView : public AppSubView {
public:
    DisclamerView();
    explicit DisclamerView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "DisclamerView"; }

    Rx::PublishSubject<std::monostate> openLinkSubject;
    // Made on first use.
    [[nodiscard]] const std::shared_ptr<KXHyperLabel>& textLabel();

protected:
    void setupViews() override;
    void setup() override;

private:
    void setupLinks();

    std::shared_ptr<KXHyperLabel> textLabel_;
};

} // namespace DashboardView::DetailView
