/*
 * Builds a row of three equal ring gauges and refills them from a health record. Each gauge keeps
 * one fixed track for its whole life, while the white arc over it is thrown away and built anew at
 * each configure. The new arc takes its line width, cap style and shift from the track, so the two
 * rings lie exactly on each other. The row's view is built on first use and gets its size from a
 * fixed height of 76.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/LastMeasurement/MeasurementContent/Dashboard+MeasurementBlackContent+ParameterStack.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Extensions/Double+Rounding.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Dashboard+PanelText.hpp"

#include <cmath>

namespace DashboardView {

using PanelText::localized;
using Parameters = MeasurementBlackContentView::ParameterStackView;

namespace {

// The dark ring is itself a Circular filled to 75 percent, which leaves the gap at the bottom
// where the labels sit. The value arc uses the same 75 as its full length, so a change to one
// needs the same change in configure.
std::shared_ptr<Circular> makeTrack() {
    auto track = std::make_shared<Circular>(std::vector<CGFloat>{75},
                                            std::vector<UIColor>{*UIColor::make("262626")},
                                            Circular::AnimationStyle::none,
                                            Circular::PercentageStyle::none);
    track->startAngle = 137;
    track->setLineWidth(4);
    track->rounded = false;
    // Moves the drawn ring down by 5 without touching the layout; configure copies this transform
    // to the arc.
    track->setTransform(CGAffineTransform::translation(0, 5));
    return track;
}

} // namespace

Parameters::ParameterStackView()
    : AppSubView(CGRect::zero()), stressView(make<ItemView>()), tensionView(make<ItemView>()),
      energyView(make<ItemView>()) {}

// Builds the row on the first call and returns the same view afterwards, so the gauges are added
// to it only once.
const std::shared_ptr<UIStackView>& Parameters::stackView() {
    if (!stackView_) {
        stackView_ = std::make_shared<UIStackView>();
        for (const auto& item : {stressView, tensionView, energyView}) {
            stackView_->addArrangedSubview(item);
        }
        stackView_->setAxis(UILayoutConstraintAxis::horizontal);
        stackView_->setDistribution(UIStackView::Distribution::fillProportionally);
        stackView_->setSpacing(16);
    }
    return stackView_;
}

void Parameters::setupViews() {
    // A transform shrinks only what is drawn: the row still takes its full 76 points in the card's
    // layout.
    if (Device::isCompactLayout()) setTransform(CGAffineTransform::scale(0.9, 0.9));
}

void Parameters::setup() {
    AppSubView::setup();
    addSubview(stackView());
    makeConstraints([](ConstraintMaker& make) { make.height().equalTo(76); });
    stackView()->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
}

void Parameters::configure(const HealthVariability& healthVariability) {
    stressView->configure(localized("stress_title"), healthVariability.bio.stress);
    tensionView->configure(localized("tension_title"), healthVariability.bio.tension);
    energyView->configure(localized("energy_title"), healthVariability.bio.energy);
}

Parameters::ItemView::ItemView() : AppSubView(CGRect::zero()), circularBg(makeTrack()) {}

// The content box is always 88 wide and centred, so a wider column adds space around the ring and
// does not stretch it. The labels are placed from the bottom up: the value sits 10 above the edge
// and the title 2 above the value.
void Parameters::ItemView::setup() {
    AppSubView::setup();
    titleLabel->setTextColor(*UIColor::make("#6C6C6C"));
    const bool small = Device::isSmallScreen();
    if (const auto font = UIFont::make("SFProDisplay-Regular", small ? 12 : 14)) {
        titleLabel->setFont(*font);
    }
    titleLabel->setTextAlignment(NSTextAlignment::center);
    titleLabel->setAdjustsFontSizeToFitWidth(true);
    titleLabel->setMinimumScaleFactor(0.5);
    valueLabel->setTextColor(UIColor::whiteColor());
    if (const auto font = UIFont::make("SFProDisplay-Medium", 20)) valueLabel->setFont(*font);

    addSubview(contentView);
    contentView->addSubview(circularBg);
    contentView->addSubview(titleLabel);
    contentView->addSubview(valueLabel);
    contentView->makeConstraints([](ConstraintMaker& make) {
        make.center().equalToSuperview();
        make.height().equalToSuperview();
        make.width().equalTo(88);
    });
    circularBg->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    valueLabel->makeConstraints([](ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.bottom().equalToSuperview().offset(-10);
    });
    titleLabel->makeConstraints([&](ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        // Three quarters of 88 gives the title 66 points inside the ring; a longer text shrinks to
        // as little as half its font size.
        make.width().equalToSuperview().multipliedBy(0.75);
        make.bottom().equalTo(valueLabel->topAnchor()).offset(-2);
    });
}

// Finds the arc by its tag among the content box's subviews, so no other subview there may carry
// that tag. Returns null before the first configure.
std::shared_ptr<Circular> Parameters::ItemView::valueArc() const {
    for (const auto& view : contentView->subviews()) {
        if (view->tag() == valueArcTag) return std::dynamic_pointer_cast<Circular>(view);
    }
    return nullptr;
}

void Parameters::ItemView::configure(const std::string& title, double value) {
    titleLabel->setText(title);
    valueLabel->setText(std::to_string(roundedInt(value)) + "%");
    // The old arc has to go first; otherwise arcs would pile up, and valueArc would keep finding
    // the oldest one.
    if (const auto old = valueArc()) old->removeFromSuperview();
    // Scales percent of the gauge to percent of the circle: 40 gives 30, and 100 gives 75, the
    // length of the track. The floor of 2 keeps a visible stub, so 1 is drawn as 1.5.
    const double shown = std::isfinite(value) ? std::max(value, 2.0) : 2.0;
    auto arc = std::make_shared<Circular>(std::vector<CGFloat>{shown * 75 / 100},
                                          std::vector<UIColor>{UIColor::whiteColor()},
                                          Circular::AnimationStyle::none,
                                          Circular::PercentageStyle::none);
    arc->setTag(valueArcTag);
    arc->rounded = false;
    // Written out here and not copied from the track, so it must stay equal to the angle in
    // makeTrack.
    arc->startAngle = 137;
    arc->rounded = circularBg->rounded;
    arc->setLineWidth(circularBg->lineWidth());
    arc->setTransform(circularBg->transform());
    arc->setHidden(value < 1);
    contentView->addSubview(arc);
    arc->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
}

CGSize Parameters::ItemView::intrinsicContentSize() const {
    return {88, UIViewNoIntrinsicMetric};
}

void Parameters::ItemView::draw(const CGRect& rect) {
    AppSubView::draw(rect);
    titleLabel->sizeToFit();
}

} // namespace DashboardView
