/*
 * Builds the exercise-information screen in two passes: setupViews styles the parts and creates
 * the ones that start out null, then setup puts them into the tree and constrains them. Once the
 * constraints exist, setup also ties the picture's transform to the scroll offset. Later the
 * layout passes keep the video layer fitted, and the first draw starts the entrance animation,
 * which moves frames directly and so needs a finished layout. Sizes come from two tables, the one
 * shared through StressTestView and this view's own metrics, both picked by the small-screen flag.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/ExerciseInfo/StressTest+ExerciseInfoView.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Extensions/UIKit/BounceBottomButton.hpp"
#include "Vitalune/Reusable/OneTouchScrollView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/StressTestStyle.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/StressTestVideoLayer.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/StressTestView.hpp"

#include "AVFoundation/AVPlayerLayer.hpp"
#include "CoreGraphics/CGAffineTransform.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UILayoutGuide.hpp"
#include "UIKit/UIScrollView+Rx.hpp"
#include "UIKit/UIStackView.hpp"
#include "UIKit/UIViewPropertyAnimator.hpp"

#include <cmath>
#include <vector>

StressTestExerciseInfoItemView::StressTestExerciseInfoItemView(std::shared_ptr<UIImage> image,
                                                               std::string title) {
    imageView->setImage(std::move(image));
    imageView->setContentMode(UIViewContentMode::center);
    titleLabel->setText(std::move(title));
    titleLabel->setFont(StressTestStyle::font("Poppins-Bold", 16));
    titleLabel->setTextColor(StressTestStyle::color("primary_medium_black"));
}

// The row's height is fixed at 28 and the stack fills it, so the icon's width of 28 makes its box
// square. The icon is centred in that box without scaling.
void StressTestExerciseInfoItemView::setup() {
    AppSubView::setup();
    setBackgroundColor(UIColor::clearColor());
    stackView = Foundation::makeShared<UIStackView>(
        std::vector<std::shared_ptr<UIView>>{imageView, titleLabel});
    stackView->setAxis(UILayoutConstraintAxis::horizontal);
    stackView->setSpacing(7);
    addSubview(stackView);
    makeConstraints([](ConstraintMaker& make) { make.height().equalTo(28); });
    stackView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    imageView->makeConstraints([](ConstraintMaker& make) { make.width().equalTo(28); });
}

StressTestExerciseInfoView::Metrics StressTestExerciseInfoView::metrics(bool isSmallLayout) {
    // The values are positional and must keep the field order of Metrics. On the small layout the
    // picture is 320 high, the rows are 12 apart, the subtitle ends 14 above the picture's bottom,
    // the rows start 20 below the picture and the instruction 25 below the rows.
    if (isSmallLayout) return {320, 12, 14, 20, 25};
    return {400, 15, 20, 25, 30};
}

// Creates startButton, the three fact rows, stackView and scrollView, which are null until then;
// setup dereferences or adds them, so this has to run first.
void StressTestExerciseInfoView::setupViews() {
    const auto values = StressTestView::metrics(Device::isSmallScreen());
    setBackgroundColor(UIColor::whiteColor());
    setClipsToBounds(true);
    imageView->setContentMode(UIViewContentMode::scaleAspectFill);
    imageView->setClipsToBounds(true);
    videoView->setHidden(true);
    videoView->setClipsToBounds(true);
    titleLabel->setText("Twisting Punches");
    titleLabel->setFont(StressTestStyle::font("Poppins-Bold", values.titleSize));
    titleLabel->setTextColor(UIColor::whiteColor());
    titleLabel->setNumberOfLines(1);
    subtitleLabel->setText("With Vitalune");
    subtitleLabel->setFont(StressTestStyle::font("Poppins-Regular", values.descriptionSize));
    subtitleLabel->setTextColor(UIColor::whiteColor().withAlphaComponent(0.8));
    // A missing asset leaves the button without an image but still in place. alwaysOriginal keeps
    // the image's own colours instead of the tint colour.
    if (const auto image = UIImage::named("Stress/ico_close"))
        closeButton->setImage(image->withRenderingMode(UIImage::RenderingMode::alwaysOriginal));
    descriptionLabel->setText(instructionText);
    descriptionLabel->setFont(StressTestStyle::font("Poppins-Regular", values.descriptionSize));
    descriptionLabel->setTextColor(StressTestStyle::color("primary_gray"));
    descriptionLabel->setNumberOfLines(0);
    startButton = Foundation::makeShared<BounceBottomButton>();
    startButton->setTitle("Get Ready", UIControlState::normal);
    startButton->applyTitleAttributes();
    // Half the button's height as radius gives it fully round ends; the height constraint in setup
    // uses the same value, so the two must change together.
    startButton->layer()->setCornerRadius(values.buttonHeight / 2);
    timerView = make<StressTestExerciseInfoItemView>(UIImage::named("Stress/Exercise/ico_timer"),
                                                     "30 sec, Low Intensity");
    equipmentView = make<StressTestExerciseInfoItemView>(
        UIImage::named("Stress/Exercise/ico_equipment"), "No Equipment Needed");
    recoveryView = make<StressTestExerciseInfoItemView>(
        UIImage::named("Stress/Exercise/ico_recovery"), "Active Recovery");
    stackView = Foundation::makeShared<UIStackView>(
        std::vector<std::shared_ptr<UIView>>{timerView, equipmentView, recoveryView});
    stackView->setAxis(UILayoutConstraintAxis::vertical);
    stackView->setSpacing(metrics(Device::isSmallScreen()).rowSpacing);
    scrollView = Foundation::makeShared<OneTouchScrollView>();
    // With zero insets and no automatic safe-area adjustment the resting offset is 0, which
    // bindHeaderStretch relies on: it reads a negative y as a pull-down.
    scrollView->setLayoutMargins(UIEdgeInsets::zero());
    scrollView->setContentInset(UIEdgeInsets::zero());
    scrollView->setShowsVerticalScrollIndicator(false);
    scrollView->setShowsHorizontalScrollIndicator(false);
    // The content is as high as the screen, so without this flag there would be nothing to scroll
    // and the picture couldn't be pulled.
    scrollView->setAlwaysBounceVertical(true);
    scrollView->setAlwaysBounceHorizontal(false);
    scrollView->setContentInsetAdjustmentBehavior(
        UIScrollViewContentInsetAdjustmentBehavior::never);
}

void StressTestExerciseInfoView::setup() {
    AppView::setup();
    const bool small = Device::isSmallScreen();
    const auto values = StressTestView::metrics(small);
    const auto sizes = metrics(small);
    addSubview(scrollView);
    scrollView->addSubview(contentView);
    // Later subviews lie on top, so the picture comes first, under the title and subtitle, and the
    // close button last.
    for (const auto& part :
         std::vector<std::shared_ptr<UIView>>{imageView, titleLabel, subtitleLabel, stackView,
                                              descriptionLabel, startButton, closeButton})
        contentView->addSubview(part);
    // As a child of the picture, the video is stretched by the same transform and clipped with it.
    imageView->addSubview(videoView);

    const auto self = std::static_pointer_cast<UIView>(shared_from_this());
    scrollView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    // The size comes from this view and not from the scroll view's content, so the parts are laid
    // out against one screen's height and the button can sit at its bottom.
    contentView->makeConstraints([self](ConstraintMaker& make) {
        make.left().top().equalToSuperview();
        make.width().height().equalTo(self);
    });
    imageView->makeConstraints([sizes](ConstraintMaker& make) {
        make.top().left().right().equalToSuperview();
        make.height().equalTo(sizes.pictureHeight);
    });
    videoView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    // No vertical constraint is set here: the title hangs on the subtitle, whose top is 6 below
    // the title's bottom. The subtitle in turn is pinned to the picture's bottom, so on the
    // regular layout it ends at 400 - 20 = 380 and the title stacks upwards from there.
    titleLabel->makeConstraints([values](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(values.margin);
        make.right().equalToSuperview().offset(-values.margin);
    });
    subtitleLabel->makeConstraints([this, values, sizes](ConstraintMaker& make) {
        make.top().equalTo(titleLabel->bottomAnchor()).offset(6);
        make.left().equalToSuperview().offset(values.margin);
        make.right().equalToSuperview().offset(-values.margin);
        make.bottom().equalTo(videoView->bottomAnchor()).offset(-sizes.subtitleBottom);
    });
    stackView->makeConstraints([this, values, sizes](ConstraintMaker& make) {
        make.top().equalTo(imageView->bottomAnchor()).offset(sizes.rowsTop);
        make.left().equalToSuperview().offset(values.margin);
        make.right().equalToSuperview().offset(-values.margin);
    });
    descriptionLabel->makeConstraints([this, values, sizes](ConstraintMaker& make) {
        make.top().equalTo(stackView->bottomAnchor()).offset(sizes.descriptionTop);
        make.left().equalToSuperview().offset(values.margin);
        make.right().equalToSuperview().offset(-values.margin);
    });
    startButton->makeConstraints([this, values](ConstraintMaker& make) {
        make.height().equalTo(values.buttonHeight);
        make.left().equalToSuperview().offset(values.margin);
        make.right().equalToSuperview().offset(-values.margin);
        make.bottom().equalTo(safeAreaLayoutGuide()->bottomAnchor()).offset(-20);
    });
    closeButton->makeConstraints([this](ConstraintMaker& make) {
        make.size().equalTo(CGSize{44, 44});
        make.top().equalTo(safeAreaLayoutGuide()->topAnchor());
        make.right().equalToSuperview().offset(-8);
    });
    // Has to follow the constraints, because it lays the view out to read the picture's height.
    bindHeaderStretch();
}

void StressTestExerciseInfoView::setThumbnailImage(std::shared_ptr<UIImage> image) {
    imageView->setImage(std::move(image));
}

void StressTestExerciseInfoView::setVideoLayer(const std::shared_ptr<AVPlayerLayer>& layer) {
    // The layer is kept so that layoutSubviews can fit it again whenever the size changes.
    videoLayer_ = layer;
    attachVideoLayer(*this, *videoView, videoLayer_);
}

void StressTestExerciseInfoView::layoutSubviews() {
    AppView::layoutSubviews();
    // Auto Layout doesn't size a plain sublayer, so the video would keep its old frame without
    // this call.
    fitVideoLayer(*videoView, videoLayer_);
}

void StressTestExerciseInfoView::draw(const CGRect& rect) {
    AppView::draw(rect);
    animateAppearance();
}

namespace {

// The title and subtitle rise into place; the rows, the instruction and the button drop into it.
void shiftTexts(StressTestExerciseInfoView& view, CGFloat down, CGFloat alpha) {
    // The shift is relative to the current frames, so the two calls must use opposite distances to
    // cancel out. With 30 and then -30, a title at y 340 starts at 370 and returns to 340, while a
    // row at 420 starts at 390 and returns to 420.
    for (const auto& part : {view.titleLabel, view.subtitleLabel}) {
        part->setAlpha(alpha);
        part->setFrame(part->frame().offsetBy(0, down));
    }
    // The element type is spelled out because the three pointers have different types and a bare
    // braced list couldn't be deduced.
    for (const auto& part : std::vector<std::shared_ptr<UIView>>{
             view.stackView, view.descriptionLabel, view.startButton}) {
        part->setAlpha(alpha);
        part->setFrame(part->frame().offsetBy(0, -down));
    }
}

} // namespace

void StressTestExerciseInfoView::animateAppearance() {
    // The view can be drawn again at any time; without the flag each draw would hide the texts and
    // replay the entrance.
    if (didOnce) return;
    didOnce = true;
    shiftTexts(*this, entranceShift, 0);
    const auto weak = std::weak_ptr<StressTestExerciseInfoView>(
        std::static_pointer_cast<StressTestExerciseInfoView>(shared_from_this()));
    // The view owns the animator, so the block holds the view weakly to avoid a cycle. The control
    // points describe the common ease curve, with a quick start and a long slow end.
    entranceAnimator_ = Foundation::makeShared<UIViewPropertyAnimator>(
        entranceDuration, CGPoint{0.25, 0.1}, CGPoint{0.25, 1.0}, [weak] {
            if (const auto self = weak.lock()) shiftTexts(*self, -entranceShift, 1);
        });
    entranceAnimator_->startAnimation();
}

void StressTestExerciseInfoView::bindHeaderStretch() {
    layoutIfNeeded();
    const CGFloat laidOut = imageView->bounds().height();
    // The height is read once and used as the divisor below, so the metrics value stands in when
    // layout hasn't given the picture a height yet.
    const CGFloat h = laidOut > 0 ? laidOut : metrics(Device::isSmallScreen()).pictureHeight;
    const auto weak = std::weak_ptr<StressTestExerciseInfoView>(
        std::static_pointer_cast<StressTestExerciseInfoView>(shared_from_this()));
    contentOffset(scrollView)
        .subscribe([weak, h](const CGPoint& offset) {
            const auto self = weak.lock();
            if (!self) return;
            const CGFloat y = offset.y;
            // Scaling works around the centre, so half of the growth sticks out at each end, and t
            // moves the picture up until its bottom is back in place. With h = 400 and y = -100, s
            // is 1.25 and t is -100 + 50 = -50: the picture is 500 high and spans -100 to 400,
            // exactly up to the visible top.
            const CGFloat s = (h + std::abs(y)) / h;
            const CGFloat t = y + (h * s - h) / 2;
            // t is below 0 just when y is: a pull gives y / 2, a scroll upwards 1.5 * y. At rest
            // or when scrolled up the picture therefore keeps its plain size. The scale is applied
            // before the translation, so t isn't scaled.
            self->imageView->setTransform(t < 0 ? CGAffineTransform::scale(s, s).concatenating(
                                                      CGAffineTransform::translation(0, t))
                                                : CGAffineTransform::identity());
        })
        .disposed(disposeBag);
}
