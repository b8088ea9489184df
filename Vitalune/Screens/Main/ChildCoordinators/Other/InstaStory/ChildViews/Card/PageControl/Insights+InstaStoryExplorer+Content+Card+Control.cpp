/*
 * Lays out the top of a story card and draws how far its slides have run. The strip keeps no list
 * of its bars: a bar handed over goes straight into the stack view, and the bulk update reads the
 * bars back from there in arranged order. Setting a bar's progress stores the fraction and asks
 * for a layout; the filled part gets its width in the layout pass, so resizing a bar rescales its
 * fill too.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/InstaStory/ChildViews/Card/PageControl/Insights+InstaStoryExplorer+Content+Card+Control.hpp"

#include "Foundation/Shared.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UIStackView.hpp"

#include <cmath>

namespace InsightsView::InstaStoryExplorerParts {

TimerView::TimerView(const CGRect& frame)
    : AppSubView(frame), progressView(Foundation::makeShared<UIView>()) {}

void TimerView::setupViews() {
    setBackgroundColor(UIColor::whiteColor().withAlphaComponent(0.5));
    setClipsToBounds(true);
    progressView->setBackgroundColor(UIColor::whiteColor());
    addSubview(progressView);
}

void TimerView::setProgress(CGFloat progress) {
    if (progress == progress_) return;
    progress_ = progress;
    setNeedsLayout();
}

void TimerView::layoutSubviews() {
    AppSubView::layoutSubviews();
    const CGRect b = bounds();
    // A NaN fraction would give the fill an undefined width, so the fill keeps its last frame.
    // Otherwise a bar 60 wide at 0.25 gets a fill 15 wide.
    if (!std::isnan(progress_))
        progressView->setFrame({b.origin, {b.width() * progress_, b.height()}});
    progressView->layer()->setCornerRadius(b.height() / 2);
    layer()->setCornerRadius(b.height() / 2);
}

ControlView::ControlView() : ControlView(CGRect::zero()) {}

ControlView::ControlView(const CGRect& frame)
    : AppSubView(frame), shadowBackgroundImageView(Foundation::makeShared<UIImageView>()),
      indicatorsStackView(Foundation::makeShared<UIStackView>()),
      closeButton(Foundation::makeShared<UIButton>(UIButton::ButtonType::system)) {}

void ControlView::setupViews() {
    setBackgroundColor(UIColor::clearColor());
    shadowBackgroundImageView->setImage(UIImage::named("Insights/Story/img_shadow_top_bar"));
    indicatorsStackView->setAxis(UILayoutConstraintAxis::horizontal);
    indicatorsStackView->setSpacing(5);
    indicatorsStackView->setAlignment(UIStackView::Alignment::fill);
    // Equal shares after the gaps: four bars on a strip 351 wide leave (351 - 3 × 5) / 4 = 84 for
    // each.
    indicatorsStackView->setDistribution(UIStackView::Distribution::fillEqually);
    if (const auto close = UIImage::named("Insights/Story/ico_close_dark"))
        closeButton->setImage(close->withRenderingMode(UIImage::RenderingMode::alwaysTemplate));
    // The tint colours the icon only because it is rendered as a template; the asset's own colours
    // are not shown.
    closeButton->setTintColor(UIColor::whiteColor());
    closeButton->setAccessibilityIdentifier("story.close");
}

void ControlView::setup() {
    AppSubView::setup();
    // The shadow goes in first so that the bars and the button are drawn over it.
    addSubview(shadowBackgroundImageView);
    addSubview(indicatorsStackView);
    addSubview(closeButton);
    makeConstraints([](ConstraintMaker& make) { make.height().equalTo(56); });
    shadowBackgroundImageView->makeConstraints(
        [](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    const auto strip = std::static_pointer_cast<ControlView>(shared_from_this());
    indicatorsStackView->makeConstraints([strip](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(10);
        make.centerX().equalToSuperview();
        make.width().equalTo(strip->widthAnchor()).multipliedBy(0.9);
        make.height().equalTo(2);
    });
    const auto bars = indicatorsStackView;
    // Hung from the bars, not from the top edge: 10 + 2 + 10 puts the button's top at 22 and its
    // bottom at 46, inside the height of 56.
    closeButton->makeConstraints([bars](ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-20);
        make.top().equalTo(bars->bottomAnchor()).offset(10);
        make.width().height().equalTo(24);
    });
}

void ControlView::addBar(std::shared_ptr<TimerView> bar) {
    indicatorsStackView->addArrangedSubview(bar);
}

std::vector<std::shared_ptr<TimerView>> ControlView::bars() const {
    std::vector<std::shared_ptr<TimerView>> bars;
    for (const auto& view : indicatorsStackView->arrangedSubviews())
        if (auto bar = std::dynamic_pointer_cast<TimerView>(view)) bars.push_back(std::move(bar));
    return bars;
}

void ControlView::update(int index, bool reset) {
    int position = 0;
    // With four bars, index 1 and no reset, the bars get 1, 1, 0, 0. An index past the last bar
    // fills them all.
    for (const auto& bar : bars()) {
        bar->setProgress(reset || index < 0 ? 0 : (position <= index ? 1 : 0));
        ++position;
    }
}

} // namespace InsightsView::InstaStoryExplorerParts
