/*
 * Builds the information sheets from a header picture and a column of text, image and step blocks
 * in a vertical stack inside a scroll view, with a close button floating above. Each block closes
 * its own height by tying its bottom to its last child, and the stack's height becomes the scroll
 * view's content size at layout. Once the views are in place, the scroll offset drives a transform
 * that stretches the header when the content is pulled down. Sizes that depend on the device come
 * from InfoSheetMetrics.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/InsightsInfo/Dashboard+InfoSheet.hpp"

#include "Foundation/Shared.hpp"
#include "QuartzCore/CALayer.hpp"
#include "Rx/Rx.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UIScrollView+Rx.hpp"
#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Extensions/UIKit/UILabel+TextStyle.hpp"
#include "Vitalune/Screens/Shared/Dashboard+ScrollViewStyle.hpp"
#include "Vitalune/Screens/Shared/EntryStyle.hpp"

#include <cmath>

namespace DashboardView {

namespace {

void styleLabel(UILabel& label, const InfoSheetTextBlock::LabelStyle& style) {
    label.setTextColor(EntryStyle::color(style.color));
    label.setFont(EntryStyle::font(style.font, style.size));
    // Zero means no limit, so the text wraps over as many lines as it needs and the block grows
    // with it.
    label.setNumberOfLines(0);
}

std::vector<std::shared_ptr<InfoSheetStepView>>
makeSteps(const std::vector<InfoSheetStepsBlock::Step>& steps) {
    std::vector<std::shared_ptr<InfoSheetStepView>> views;
    int index = 0;
    for (const auto& step : steps) {
        std::vector<std::string> highlights;
        // The highlights are localised like the step's text, since they have to be found within
        // the translated sentence.
        for (const auto& key : step.highlightKeys)
            highlights.push_back(localized(key));
        // The increment comes first, so the rows are numbered from 1.
        views.push_back(make<InfoSheetStepView>(++index, localized(step.textKey), highlights));
    }
    return views;
}

} // namespace

bool InfoSheetMetrics::isSmallScreen() {
    return Device::isSmallScreen();
}
CGFloat InfoSheetMetrics::headerHeight() {
    return isSmallScreen() ? 300 : 345;
}
CGFloat InfoSheetMetrics::stepsSpacing() {
    return isSmallScreen() ? 5 : 8;
}
CGFloat InfoSheetMetrics::stepsTop() {
    return isSmallScreen() ? 11 : 15;
}
CGFloat InfoSheetMetrics::minimumRowHeight() {
    return isSmallScreen() ? 25 : 30;
}
CGFloat InfoSheetMetrics::closeButtonTop() {
    // Measured from the top of the sheet and not from the safe area, so the notch has to be
    // allowed for here. The favourites button uses the same value and stays level with the close
    // button.
    return Device::hasNotch() ? 50 : 30;
}

HeaderStretch HeaderStretch::at(CGFloat offsetY, CGFloat headerHeight) {
    // A header that has not been laid out has no height, and the scale below would divide by zero.
    if (headerHeight <= 0) return {};
    // Worked for a height of 300 pulled down by 60 (offsetY -60): the scale is 360 / 300 = 1.2 and
    // the translation -60 + 30 = -30. Scaling about the centre moves each edge out by 30, so the
    // top ends at -60, the visible edge, and the bottom stays at 300.
    const CGFloat scale = (headerHeight + std::abs(offsetY)) / headerHeight;
    return {scale, offsetY + (headerHeight * scale - headerHeight) * 0.5};
}

CGAffineTransform HeaderStretch::transform() const {
    // Scrolling up also gives a scale above 1, but a positive translation: offsetY 60 at height
    // 300 gives 1.2 and 90. The sign therefore separates a pull from a normal scroll, and at rest
    // or when scrolling up the header keeps its plain form.
    if (!(translation < 0)) return CGAffineTransform::identity();
    // In this order the scale applies to the points first and the translation after it, so -30
    // moves the header by 30 points and not by 30 times the scale.
    return CGAffineTransform::identity().translatedBy(0, translation).scaledBy(scale, scale);
}

// ---- Header -------------------------------------------------------------------------------

InfoSheetHeaderView::InfoSheetHeaderView(std::string imageName)
    : AppSubView(CGRect::zero()), imageName_(std::move(imageName)) {}

void InfoSheetHeaderView::setup() {
    AppSubView::setup();
    imageView->setContentMode(UIViewContentMode::scaleAspectFill);
    imageView->setImage(UIImage::named(imageName_));
    // An aspect-fill picture can be larger than its view and would otherwise be drawn over the
    // block below.
    setClipsToBounds(true);
    setBackgroundColor(EntryStyle::color("#213242"));
    addSubview(imageView);
    makeConstraints(
        [](ConstraintMaker& make) { make.height().equalTo(InfoSheetMetrics::headerHeight()); });
    imageView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
}

// ---- Texts and pictures -------------------------------------------------------------------

InfoSheetTextBlock::InfoSheetTextBlock(const std::string& title, const std::string& subtitle,
                                       Style style)
    : AppSubView(CGRect::zero()), style_(std::move(style)) {
    styleLabel(*titleLabel, style_.title);
    titleLabel->setText(title);
    // A style without a subtitle leaves that label unstyled and ignores the subtitle text; setup()
    // makes the same test and does not add the label.
    if (!style_.subtitle) return;
    styleLabel(*subtitleLabel, *style_.subtitle);
    subtitleLabel->setText(subtitle);
}

void InfoSheetTextBlock::setup() {
    AppSubView::setup();
    addSubview(titleLabel);
    titleLabel->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview();
        make.left().equalToSuperview().offset(20);
        make.right().equalToSuperview().offset(-20);
    });
    // Tracks the lowest label, so the block's bottom follows the title when there is no subtitle.
    auto last = titleLabel;
    if (style_.subtitle) {
        addSubview(subtitleLabel);
        subtitleLabel->makeConstraints([this](ConstraintMaker& make) {
            make.top().equalTo(titleLabel->bottomAnchor()).offset(style_.gap);
            make.left().equalToSuperview().offset(20);
            make.right().equalToSuperview().offset(-20);
        });
        last = subtitleLabel;
    }
    makeConstraints([this, last](ConstraintMaker& make) {
        make.bottom().equalTo(last->bottomAnchor()).offset(style_.bottom);
    });
}

InfoSheetImageBlock::InfoSheetImageBlock(std::shared_ptr<UIImage> image, Style style)
    : AppSubView(CGRect::zero()), style_(style) {
    imageView->setImage(std::move(image));
}

void InfoSheetImageBlock::setup() {
    AppSubView::setup();
    imageView->setContentMode(style_.contentMode);
    imageView->layer()->setCornerRadius(style_.cornerRadius);
    // The corner radius cuts the picture only when the view clips to its bounds.
    imageView->setClipsToBounds(true);
    addSubview(imageView);
    imageView->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalToSuperview();
        make.left().equalToSuperview().offset(20);
        make.right().equalToSuperview().offset(-20);
        make.height().equalTo(style_.height);
    });
    makeConstraints([this](ConstraintMaker& make) {
        make.bottom().equalTo(imageView->bottomAnchor()).offset(style_.bottom);
    });
}

// ---- Steps --------------------------------------------------------------------------------

InfoSheetStepView::InfoSheetStepView(int index, const std::string& text,
                                     const std::vector<std::string>& highlightedTexts)
    : AppSubView(CGRect::zero()) {
    indexLabel->setNumberOfLines(0);
    indexLabel->setTextColor(EntryStyle::color("#597086"));
    indexLabel->setFont(EntryStyle::font("SFProDisplay-Semibold", 17));
    titleLabel->setNumberOfLines(0);
    titleLabel->setTextColor(EntryStyle::color("primary_gray"));
    titleLabel->setFont(EntryStyle::font("SFProDisplay-Regular", 17));
    indexLabel->setText(std::to_string(index) + ".");
    titleLabel->setText(text);
    // Without highlights the label keeps the plain text and grey style set above.
    if (highlightedTexts.empty()) return;
    const auto black = EntryStyle::color("primary_medium_black");
    const auto semibold = EntryStyle::font("SFProDisplay-Semibold", 17);
    setAttributes(*titleLabel, {black, black}, {semibold, semibold}, highlightedTexts);
}

void InfoSheetStepView::setup() {
    AppSubView::setup();
    addSubview(indexLabel);
    addSubview(titleLabel);
    makeConstraints([this](ConstraintMaker& make) {
        // The minimum outranks the tie to the title's bottom. On a regular screen a title 21
        // points high gives a row of 30, with the weaker tie giving way, while a title 60 points
        // high satisfies both and the row is 60.
        make.height().greaterThanOrEqualTo(InfoSheetMetrics::minimumRowHeight()).priority(750);
        make.bottom().equalTo(titleLabel->bottomAnchor()).priority(500);
    });
    indexLabel->makeConstraints([](ConstraintMaker& make) {
        make.left().top().equalToSuperview();
        // A fixed width makes the texts of all rows start at the same x, whatever the width of the
        // digit.
        make.width().equalTo(15);
    });
    titleLabel->makeConstraints([this](ConstraintMaker& make) {
        make.top().right().equalToSuperview();
        make.left().equalTo(indexLabel->rightAnchor()).offset(10);
    });
}

void InfoSheetStepView::layoutSubviews() {
    AppSubView::layoutSubviews();
    titleLabel->sizeToFit();
}

// The parameter and the member share the name `steps`: the initialiser reads the parameter's
// descriptions, while setup() uses the member, which holds the finished row views.
InfoSheetStepsBlock::InfoSheetStepsBlock(const std::string& titleKey,
                                         const std::vector<Step>& steps, CGFloat bottom)
    : AppSubView(CGRect::zero()), steps(makeSteps(steps)), bottom_(bottom) {
    titleLabel->setTextColor(EntryStyle::color("#293F53"));
    titleLabel->setFont(EntryStyle::font("SFProDisplay-Semibold", 20));
    titleLabel->setNumberOfLines(1);
    titleLabel->setAdjustsFontSizeToFitWidth(true);
    // The title stays on one line and may shrink from 20 to 10 points before it is cut off.
    titleLabel->setMinimumScaleFactor(0.5);
    titleLabel->setText(localized(titleKey));
}

void InfoSheetStepsBlock::setup() {
    AppSubView::setup();
    stackView->setAxis(UILayoutConstraintAxis::vertical);
    stackView->setSpacing(InfoSheetMetrics::stepsSpacing());
    for (const auto& step : steps)
        stackView->addArrangedSubview(step);
    addSubview(titleLabel);
    addSubview(stackView);
    titleLabel->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview();
        make.left().equalToSuperview().offset(20);
        make.right().equalToSuperview().offset(-20);
    });
    stackView->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(titleLabel->bottomAnchor()).offset(InfoSheetMetrics::stepsTop());
        make.centerX().equalToSuperview();
        // Centred at 85 percent of the width, so on a sheet 400 points wide the rows take 340 and
        // leave 30 on each side.
        make.width().equalToSuperview().multipliedBy(0.85);
    });
    makeConstraints([this](ConstraintMaker& make) {
        make.bottom().equalTo(stackView->bottomAnchor()).offset(bottom_);
    });
}

// ---- The sheet ----------------------------------------------------------------------------

std::shared_ptr<BouncingButton> makeInfoSheetCloseButton() {
    auto button = Foundation::makeShared<BouncingButton>();
    button->setScale(0.95);
    button->setSpringBounciness(10);
    button->setImage(UIImage::named("Dashboard/Info/Insights/ico_close"), UIControlState::normal);
    button->setAdjustsImageWhenDisabled(false);
    button->setAdjustsImageWhenHighlighted(false);
    button->setAccessibilityIdentifier("info.close");
    return button;
}

InfoSheetView::InfoSheetView(const CGRect& frame)
    : AppView(frame), closeButton(makeInfoSheetCloseButton()) {}

void InfoSheetView::styleScrollView() {
    dashboardScrollViewStyle(*scrollView);
}

void InfoSheetView::setup() {
    AppView::setup();
    setBackgroundColor(UIColor::whiteColor());
    styleScrollView();
    stackView->setAxis(UILayoutConstraintAxis::vertical);
    stackView->setSpacing(15);
    // header() is called again for the stretch, so it has to return this same view each time; a
    // new one would be transformed without being on screen.
    stackView->addArrangedSubview(header());
    for (const auto& block : blocks())
        stackView->addArrangedSubview(block);
    addSubview(scrollView);
    // Added beside the scroll view and after it, so the button stays in place while the content
    // moves and lies in front of it.
    addSubview(closeButton);
    scrollView->addSubview(stackView);
    scrollView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    // Constraints to a scroll view bind its frame here, so the stack is pinned at the top and
    // the content size follows the stack (layoutSubviews).
    stackView->makeConstraints([this](ConstraintMaker& make) {
        make.top().left().right().equalToSuperview();
        make.width().equalTo(scrollView);
    });
    closeButton->makeConstraints([](ConstraintMaker& make) {
        make.size().equalTo(CGSize{36, 36});
        make.right().equalToSuperview().offset(-20);
        make.top().equalToSuperview().offset(InfoSheetMetrics::closeButtonTop());
    });
    // Comes last because it measures the header, which needs the hierarchy and constraints above.
    bindHeaderStretch();
}

void InfoSheetView::layoutSubviews() {
    AppView::layoutSubviews();
    // Repeated on each layout pass, so the scrollable height follows when a block's text wraps
    // differently.
    scrollView->setContentSize(stackView->frame().size);
}

void InfoSheetView::applyHeaderTransform(CGFloat scale, CGFloat translation) {
    header()->setTransform(HeaderStretch{scale, translation}.transform());
}

void InfoSheetView::bindHeaderStretch() {
    // Forces the layout now, as the header's height is read on the next line and would still be
    // zero otherwise.
    layoutIfNeeded();
    // Read once, while the header is untransformed. A view's frame includes its transform, so
    // reading it inside the handler would feed the stretched height into the next scale.
    const CGFloat height = header()->frame().size.height;
    const std::weak_ptr<InfoSheetView> weak =
        std::static_pointer_cast<InfoSheetView>(shared_from_this());
    contentOffset(scrollView)
        .subscribe([weak, height](const CGPoint& offset) {
            const auto self = weak.lock();
            if (!self) return;
            const auto stretch = HeaderStretch::at(offset.y, height);
            self->applyHeaderTransform(stretch.scale, stretch.translation);
        })
        .disposed(disposeBag);
}

} // namespace DashboardView
