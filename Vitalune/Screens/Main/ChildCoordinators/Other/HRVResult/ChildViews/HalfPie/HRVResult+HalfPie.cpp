/*
 * Lays out two side-by-side cards and turns one measurement into their texts and rings.
 * HalfPieView::configure asks the interpreter for the state text and colour of both indices and
 * passes them on with the raw figures. Each card then works out its own segments and hands them to
 * the shared CardView::show, which sets the texts and builds a fresh ring. CardView places the
 * common parts and leaves the legend to its subclasses through addLegendViews and layoutLegend.
 * Views have to be in the hierarchy before their constraints are made, because these refer to the
 * superview and to siblings.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/HalfPie/HRVResult+HalfPie.hpp"

#include "Foundation/Shared.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIImage.hpp"
#include "Vitalune/Extensions/UIKit/UILabel+TextStyle.hpp"

namespace HRVResult {

using HealthMonitor::InterpretationType;

namespace {
// Side of the square ring in points; show gives the clipping container this width and half of it,
// 72.5, as height.
constexpr CGFloat ringSize = 145;

void styleLegendLabel(UILabel& label, const char* text) {
    label.setTextColor(namedColor("primary_medium_black"));
    label.setFont(font("SFProDisplay-Regular", 13));
    label.setText(text);
}
void styleBar(UILabel& label) {
    label.setTextColor(hexColor("#E8E8E8"));
    label.setFont(font("SFProDisplay-Regular", 13));
    label.setText("|");
}
} // namespace

HalfPieView::HalfPieView()
    : brainBodyBalanceContentView(make<BrainBodyBalanceView>(InterpretationType::brainBodySynthesis)),
      harmonyContentView(make<HarmonyView>(InterpretationType::harmony)) {}

void HalfPieView::setupViews() {
    addSubview(brainBodyBalanceContentView);
    addSubview(harmonyContentView);
}

// Both inner edges are measured from the block's centre line, 5 pt to either side, so the cards
// stay equally wide whatever width the block gets.
void HalfPieView::setup() {
    AppSubView::setup();
    makeConstraints([](ConstraintMaker& make) { make.height().equalTo(240); });
    brainBodyBalanceContentView->makeConstraints([&](ConstraintMaker& make) {
        make.left().top().bottom().equalToSuperview();
        make.right().equalTo(centerXAnchor()).offset(-5);
    });
    harmonyContentView->makeConstraints([&](ConstraintMaker& make) {
        make.right().top().bottom().equalToSuperview();
        make.left().equalTo(centerXAnchor()).offset(5);
    });
}

// The interpreter's `range` is a pair: the state text first, its colour second. The numbers come
// straight from the measurement; the interpreter supplies the wording and the colour, not the
// value shown.
void HalfPieView::configure(const HealthVariability& item, const Interpreter& interpreter) {
    const auto brainBody = interpreter(InterpretationType::brainBodySynthesis, item).range;
    brainBodyBalanceContentView->configure(brainBody.first, brainBody.second,
                                           item.bio.balance.brainBody);
    const auto harmony = interpreter(InterpretationType::harmony, item).range;
    const auto& relative = item.spectral.frequency.relative;
    harmonyContentView->configure(harmony.first, harmony.second, item.bio.balance.harmony,
                                  relative.vlfPercent, relative.hfPercent);
}

// Each stream carries its own fixed type, so a subscriber to the merged stream can still tell
// which card was tapped.
Rx::Observable<InterpretationType> HalfPieView::tappedObservable() {
    return Rx::Observable<InterpretationType>::merge(
        {tapStream(brainBodyBalanceContentView, InterpretationType::brainBodySynthesis),
         tapStream(harmonyContentView, InterpretationType::harmony)});
}

// Sets the styles and the texts that depend on the type alone; value, state and ring wait for
// show. The legend cannot be built here, since addLegendViews is pure virtual and the subclass
// part does not exist yet. The title and the state may shrink to half their font size (14 to 7 pt,
// 16 to 8 pt) to fit translated texts.
HalfPieView::CardView::CardView(InterpretationType type) : type(type) {
    titleLabel->setTextColor(namedColor("primary_gray"));
    titleLabel->setFont(font("SFProDisplay-Semibold", 14));
    titleLabel->setNumberOfLines(3);
    titleLabel->setAdjustsFontSizeToFitWidth(true);
    titleLabel->setMinimumScaleFactor(0.5);
    separateLineImageView->setBackgroundColor(namedColor("secondary_light_gray"));
    valueLabel->setTextColor(namedColor("primary_medium_black"));
    valueLabel->setFont(font("SFProDisplay-Regular", 32));
    stateLabel->setFont(font("SFProDisplay-Semibold", 16));
    stateLabel->setTextAlignment(NSTextAlignment::center);
    stateLabel->setAdjustsFontSizeToFitWidth(true);
    stateLabel->setMinimumScaleFactor(0.5);
    moreLabel->setTextColor(hexColor("#AAB7C2", 0.5));
    moreLabel->setFont(font("SFProDisplay-Regular", 16));
    moreLabel->setText(localized("common_more"));
    arrowImageView->setImage(UIImage::named("HRVResult/Tile/ico_arrow"));
    iconImageView->setImage(HealthMonitor::icon(type));
    titleLabel->setText(uppercased(HealthMonitor::title(type)));
}

// The two segments add up to 100, of which the visible half ring takes 50. A value of 60 gives
// {30, 70}: 30 of the visible 50 are coloured, that is 60 %. A value of 1 is raised to 3 and gives
// {1.5, 98.5}, so a sliver stays visible, while the label still reads "1%" because show receives
// the value itself.
std::vector<CGFloat> HalfPieView::CardView::brainBodySegments(double value) {
    const double m = value <= 3 ? 3 : value;
    return {m / 2, 100 - m / 2};
}

// The third segment is the remainder, so it covers LF and the hidden half together. With vlf 20
// and hf 30 the result is {10, 15, 75}: 25 of the 75 complete the visible half, which is the
// halved LF share of 50, and the other 50 are clipped away. The order must match the colours given
// in HarmonyView::configure.
std::vector<CGFloat> HalfPieView::CardView::harmonySegments(double vlf, double hf) {
    return {vlf / 2, hf / 2, 100 - (vlf / 2 + hf / 2)};
}

// The ring is absent here because show creates it; being added later, it lies above these views.
void HalfPieView::CardView::setupViews() {
    setBackgroundColor(UIColor::whiteColor());
    layer()->setCornerRadius(10);
    addSubview(iconImageView);
    addSubview(titleLabel);
    addSubview(separateLineImageView);
    addSubview(valueLabel);
    addSubview(stateLabel);
    addLegendViews();
    addSubview(moreLabel);
    addSubview(arrowImageView);
}

// The value and the state hang at fixed distances from the card's top, so a long title does not
// move them or the ring, which is centred on the value. The legend follows the state label's
// bottom edge, and the more row is tied to the card's bottom.
void HalfPieView::CardView::setup() {
    AppSubView::setup();
    iconImageView->makeConstraints([](ConstraintMaker& make) {
        make.size().equalTo(24);
        make.left().top().equalToSuperview().offset(15);
    });
    titleLabel->makeConstraints([&](ConstraintMaker& make) {
        make.centerY().equalTo(iconImageView);
        make.left().equalTo(iconImageView->rightAnchor()).offset(10);
        make.right().equalToSuperview().offset(-5);
    });
    separateLineImageView->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(55);
        make.left().equalToSuperview().offset(15);
        make.right().equalToSuperview().offset(-15);
        make.height().equalTo(1);
    });
    valueLabel->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(105);
        make.centerX().equalToSuperview();
    });
    stateLabel->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(145);
        make.width().equalToSuperview().multipliedBy(0.95);
        make.centerX().equalToSuperview();
    });
    layoutLegend();
    moreLabel->makeConstraints([&](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(15);
        make.right().equalTo(arrowImageView->leftAnchor()).offset(-3);
        make.bottom().equalToSuperview().offset(-15);
    });
    // The arrow and the more label refer to each other without a circle: the arrow fixes the
    // horizontal position for both, the label the vertical one.
    arrowImageView->makeConstraints([&](ConstraintMaker& make) {
        make.size().equalTo(24);
        make.right().equalToSuperview().offset(-15);
        make.centerY().equalTo(moreLabel);
    });
    // shared_from_this needs an owning shared_ptr, so this step belongs in setup and not in the
    // constructor. The card is both the touched and the scaled view, so it shrinks as a whole.
    const std::shared_ptr<UIView> self = std::static_pointer_cast<UIView>(shared_from_this());
    bindPressEffect(self, self, disposeBag);
}

// Can be called again for a new measurement: the labels are overwritten and the ring is rebuilt,
// because its segments and colours are given at construction.
void HalfPieView::CardView::show(const std::string& state, const UIColor& stateColor, double value,
                                 std::vector<CGFloat> segments, std::vector<UIColor> colors) {
    valueLabel->setText(roundedText(value) + "%");
    stateLabel->setText(state);
    stateLabel->setTextColor(stateColor);

    // A repeated configure replaces the ring rather than stacking another one.
    if (ringContainer_) ringContainer_->removeFromSuperview();
    ring_ = Foundation::makeShared<Circular>(std::move(segments), std::move(colors),
                                             Circular::AnimationStyle::animationFanAll,
                                             Circular::PercentageStyle::none);
    // Starting at -180 and drawing halved values keeps the meaningful segments in the upper half,
    // the part the container leaves visible. The animation style set here takes the place of the
    // one passed to the constructor, so the ring appears at once.
    ring_->startAngle = -180;
    ring_->rounded = false;
    ring_->setAnimationType(Circular::AnimationStyle::none);
    ring_->setShowPercentageStyle(Circular::PercentageStyle::none);
    ring_->setLineWidth(8);
    ringContainer_ = Foundation::makeShared<UIView>();
    // The ring is pinned to the container's top left at its full 145 pt, twice the container's
    // height. Without clipping, its lower half would show behind the state and the legend.
    ringContainer_->setClipsToBounds(true);
    ringContainer_->addSubview(ring_);
    ring_->makeConstraints([](ConstraintMaker& make) {
        make.left().top().equalToSuperview();
        make.size().equalTo(ringSize);
    });
    // The container must join the card before it is constrained, since the constraints name the
    // superview and valueLabel. Its centre lies 17 pt above the value's, so it reaches from 53.25
    // pt above that centre to 19.25 pt below it and the number sits low inside the arch.
    addSubview(ringContainer_);
    ringContainer_->makeConstraints([&](ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.centerY().equalTo(valueLabel->centerYAnchor()).offset(-17);
        make.width().equalTo(ringSize);
        make.height().equalTo(ringSize / 2);
    });
}

HalfPieView::BrainBodyBalanceView::BrainBodyBalanceView(InterpretationType type) : CardView(type) {
    descriptionLabel->setTextColor(namedColor("primary_medium_black"));
    descriptionLabel->setFont(font("SFProDisplay-Regular", 13));
    descriptionLabel->setTextAlignment(NSTextAlignment::center);
    descriptionLabel->setAdjustsFontSizeToFitWidth(true);
    descriptionLabel->setMinimumScaleFactor(0.5);
    // The text is set before the bar is coloured, because the colouring looks for "|" in the
    // label's present text; setting a plain text afterwards would lose the separate colour.
    descriptionLabel->setText(uppercased(localized("brain_body_synthesis_brain") + " | " +
                                         localized("brain_body_synthesis_body")));
    setTextColor(*descriptionLabel, hexColor("#E8E8E8"), "|");
}

void HalfPieView::BrainBodyBalanceView::addLegendViews() {
    addSubview(descriptionLabel);
}

// The width limit of 95 % of the card is what makes the label's font scaling take effect on long
// translations.
void HalfPieView::BrainBodyBalanceView::layoutLegend() {
    descriptionLabel->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(stateLabel->bottomAnchor()).offset(10);
        make.width().equalToSuperview().multipliedBy(0.95);
        make.centerX().equalToSuperview();
    });
}

// The first segment takes the state's colour, so ring and state text always agree; the second is
// the pale rest.
void HalfPieView::BrainBodyBalanceView::configure(const std::string& state,
                                                  const UIColor& stateColor, double value) {
    show(state, stateColor, value, brainBodySegments(value),
         {stateColor, hexColor("#CDD1D7", 0.25)});
}

// These three colours are the legend's key to the ring and are repeated in configure, so a change
// has to be made in both places.
HalfPieView::HarmonyView::HarmonyView(InterpretationType type) : CardView(type) {
    vlfIconImageView->setBackgroundColor(hexColor("#58339A"));
    hfIconImageView->setBackgroundColor(hexColor("#6CC6E5"));
    lfIconImageView->setBackgroundColor(hexColor("#FF6D7D"));
    styleLegendLabel(*vlfLabel, "VLF");
    styleLegendLabel(*hfLabel, "HF");
    styleLegendLabel(*lfLabel, "LF");
    styleBar(*leftSeparatorLabel);
    styleBar(*rightSeparatorLabel);
}

void HalfPieView::HarmonyView::addLegendViews() {
    addSubview(vlfIconImageView);
    addSubview(vlfLabel);
    addSubview(leftSeparatorLabel);
    addSubview(hfIconImageView);
    addSubview(hfLabel);
    addSubview(rightSeparatorLabel);
    addSubview(lfIconImageView);
    addSubview(lfLabel);
}

// The row grows outwards from the HF square, the one view fixed to the card, with 5 pt between
// neighbours. The square's centre lies 7 pt left of the card's to make room for its label. To the
// right follow HF's label, a bar and LF; to the left a bar and VLF, each tied to the view before
// it.
void HalfPieView::HarmonyView::layoutLegend() {
    hfIconImageView->makeConstraints([&](ConstraintMaker& make) {
        make.size().equalTo(10);
        make.top().equalTo(stateLabel->bottomAnchor()).offset(14);
        make.centerX().equalToSuperview().offset(-7);
    });
    // Centres a view on the HF square's height and lets `place` add the horizontal rule, so moving
    // that square moves the whole row.
    const auto onLine = [&](const std::shared_ptr<UIView>& view, auto place) {
        view->makeConstraints([&](ConstraintMaker& make) {
            make.centerY().equalTo(hfIconImageView);
            place(make);
        });
    };
    onLine(hfLabel, [&](ConstraintMaker& make) {
        make.left().equalTo(hfIconImageView->rightAnchor()).offset(5);
    });
    onLine(rightSeparatorLabel, [&](ConstraintMaker& make) {
        make.left().equalTo(hfLabel->rightAnchor()).offset(5);
    });
    onLine(lfIconImageView, [&](ConstraintMaker& make) {
        make.size().equalTo(10);
        make.left().equalTo(rightSeparatorLabel->rightAnchor()).offset(5);
    });
    onLine(lfLabel, [&](ConstraintMaker& make) {
        make.left().equalTo(lfIconImageView->rightAnchor()).offset(5);
    });
    onLine(leftSeparatorLabel, [&](ConstraintMaker& make) {
        make.right().equalTo(hfIconImageView->leftAnchor()).offset(-5);
    });
    onLine(vlfLabel, [&](ConstraintMaker& make) {
        make.right().equalTo(leftSeparatorLabel->leftAnchor()).offset(-5);
    });
    onLine(vlfIconImageView, [&](ConstraintMaker& make) {
        make.size().equalTo(10);
        make.right().equalTo(vlfLabel->leftAnchor()).offset(-5);
    });
}

// `value` feeds the number alone; the ring is drawn from vlf and hf, so the two need not match.
// All three are plain doubles, and swapping vlf and hf would compile but exchange their colours'
// shares.
void HalfPieView::HarmonyView::configure(const std::string& state, const UIColor& stateColor,
                                         double value, double vlf, double hf) {
    show(state, stateColor, value, harmonySegments(vlf, hf),
         {hexColor("#58339A"), hexColor("#6CC6E5"), hexColor("#FF6D7D")});
}

} // namespace HRVResult
