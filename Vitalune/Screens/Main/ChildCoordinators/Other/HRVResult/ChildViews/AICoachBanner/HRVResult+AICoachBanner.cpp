/*
 * Builds the AI-coach panel in steps: the constructor fills the labels, logo and button,
 * setupViews nests them, and setup pins them to each other. The first line is three views in a
 * container that takes its width from them, so the mixed text and logo centre as one. Each layout
 * pass sets the layer's corners and shadow again. Showing and hiding change the transform and the
 * alpha, so the constraints stay as they are.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/AICoachBanner/HRVResult+AICoachBanner.hpp"

#include "Foundation/Shared.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIImage.hpp"
#include "Vitalune/Extensions/UIKit/UILabel+TextStyle.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/HRVResult+BlockSupport.hpp"

namespace HRVResult {

AICoarchBannerView::AICoarchBannerView() {
    const auto style = [](UILabel& label, const char* fontName, const char* text) {
        label.setTextColor(namedColor("primary_medium_black"));
        label.setFont(font(fontName, 17));
        label.setText(text);
    };
    style(*line1Part1Label, "SFProDisplay-Regular", "Ask our");
    logoImageView->setImage(UIImage::named("HRVResult/AICoach/ico_ai_coach"));
    // The scale enlarges the drawing and not the layout: the view keeps its 32-point frame in the
    // constraints and is drawn 32 * 4.5 = 144 points wide, centred on that frame. The labels
    // beside it therefore stand 5 points from the small frame.
    logoImageView->setTransform(CGAffineTransform::scale(4.5, 4.5));
    style(*line1Part2Label, "SFProDisplay-Bold", "AI Coach for");
    // Has to follow style, which gives the whole label one font; this then sets the word "for"
    // back to regular.
    setFont(*line1Part2Label, font("SFProDisplay-Regular", 17), {"for"});
    style(*line2Label, "SFProDisplay-Regular", "life-changing heart-healthy lifestyle tips");
    askButton->setTitle("Ask a Question");
    askButton->applyTitleAttributes();
}

void AICoarchBannerView::setupViews() {
    setBackgroundColor(UIColor::whiteColor());
    addSubview(line1ContentView);
    addSubview(line2Label);
    addSubview(askButton);
    line1ContentView->addSubview(line1Part1Label);
    line1ContentView->addSubview(logoImageView);
    line1ContentView->addSubview(line1Part2Label);
}

void AICoarchBannerView::setup() {
    AppSubView::setup();
    makeConstraints([](ConstraintMaker& make) { make.height().equalTo(height); });
    line1ContentView->makeConstraints([&](ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.top().equalToSuperview().offset(12);
        make.left().equalTo(line1Part1Label->leftAnchor());
        make.right().equalTo(line1Part2Label->rightAnchor());
        make.bottom().equalTo(logoImageView->bottomAnchor());
    });
    line1Part1Label->makeConstraints([&](ConstraintMaker& make) {
        make.left().equalToSuperview();
        make.centerY().equalTo(logoImageView);
    });
    logoImageView->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalToSuperview();
        make.left().equalTo(line1Part1Label->rightAnchor()).offset(5);
        make.size().equalTo(32);
    });
    line1Part2Label->makeConstraints([&](ConstraintMaker& make) {
        make.left().equalTo(logoImageView->rightAnchor()).offset(5);
        make.centerY().equalTo(logoImageView);
    });
    line2Label->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(line1ContentView->bottomAnchor());
        make.centerX().equalTo(line1ContentView);
    });
    // The fixed parts down to the button's lower edge add up to 12 + 32 + 15 + 56 = 115 points,
    // which leaves 51 of the panel's 166 for the second line and the space under the button. The
    // width follows the text of the second line, with a fifth added.
    askButton->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(line2Label->bottomAnchor()).offset(15);
        make.centerX().equalToSuperview();
        make.height().equalTo(56);
        make.width().equalTo(line2Label->widthAnchor()).multipliedBy(1.2);
    });
}

void AICoarchBannerView::layoutSubviews() {
    AppSubView::layoutSubviews();
    // The shadow is drawn outside the bounds, so masking to them would cut it off. The corner
    // radius still rounds the white background without a mask.
    layer()->setMasksToBounds(false);
    layer()->setCornerRadius(25);
    layer()->setMaskedCorners(CACornerMask::layerMinXMinYCorner | CACornerMask::layerMaxXMinYCorner);
    if (const auto shadow = UIColor::make("#293F53", 0.32)) {
        layer()->setShadowColor(shadow->cgColor());
    } else {
        layer()->setShadowColor(std::nullopt);
    }
    // With no offset the shadow spreads evenly on all sides. Opacity 1 leaves its strength to the
    // colour's own alpha of 0.32.
    layer()->setShadowOffset({0, 0});
    layer()->setShadowOpacity(1);
    layer()->setShadowRadius(32);
}

void AICoarchBannerView::setVisible(bool visible) {
    // The running animator is stopped first, so that two of them never drive the same transform
    // and alpha. Passing true ends it where it stands, without a jump to its end values.
    if (hideAnimator) {
        hideAnimator->stopAnimation(true);
        hideAnimator.reset();
    }
    // The view owns the animator and the animator owns its block, so a strong capture would be a
    // cycle that keeps both alive. shared_from_this needs a shared owner, so this can't be called
    // from the constructor.
    std::weak_ptr<AICoarchBannerView> weak =
        std::static_pointer_cast<AICoarchBannerView>(shared_from_this());
    hideAnimator = Foundation::makeShared<UIViewPropertyAnimator>(
        0.5, UIViewAnimationCurve::easeInOut, [weak, visible] {
            const auto self = weak.lock();
            if (!self) return;
            // The 170 points are 4 more than the panel's height, so when hidden it lies wholly
            // below its usual place.
            self->setTransform(visible ? CGAffineTransform::identity()
                                       : CGAffineTransform::translation(0, 170));
            self->setAlpha(visible ? 1 : 0);
        });
    hideAnimator->startAnimation();
}

} // namespace HRVResult
