/*
 * Fills the profile screen's picture, title, description and Next blocks, each in its
 * setupViews(). The two text blocks share a pair of helpers, one for styling wrapped text and one
 * for stacking a title over a subtitle. The text blocks take their height from their contents,
 * while the picture and Next blocks fix their own.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildCoordinators/HRVProfile/ChildViews/HRVProfile+Blocks.hpp"

#include "Foundation/Shared.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Extensions/UIKit/BounceBottomButton.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildCoordinators/HRVProfile/ChildViews/HRVProfile+Style.hpp"

#include <string_view>

namespace {

// A wrapping label in `colorName` and the font `fontName` at 16 points.
void styleParagraph(UILabel& label, std::string_view key, std::string_view colorName,
                    std::string_view fontName) {
    // Zero means no line limit, so the label grows downwards with its text.
    label.setNumberOfLines(0);
    label.setTextColor(HRVProfileStyle::color(colorName));
    label.setFont(HRVProfileStyle::font(fontName, 16));
    label.setText(localized(key));
}

// A title on top spanning the block, the subtitle 10 below it and the block's end 20 below that.
void stackTitleAndSubtitle(UIView& block, const std::shared_ptr<UILabel>& title,
                           const std::shared_ptr<UILabel>& subtitle) {
    // Both labels are added before being constrained, because the subtitle is tied to the title
    // and the two need a common ancestor.
    block.addSubview(title);
    block.addSubview(subtitle);
    title->makeConstraints([](ConstraintMaker& make) { make.left().top().right().equalToSuperview(); });
    subtitle->makeConstraints([title](ConstraintMaker& make) {
        make.top().equalTo(title->bottomAnchor()).offset(10);
        make.left().right().equalToSuperview();
        // This closes the vertical chain from which the block gets its height. With a title 20
        // high and a subtitle 60 high the block is 20 + 10 + 60 + 20 = 110; without it the height
        // would be undetermined.
        make.bottom().equalToSuperview().offset(-20);
    });
}

} // namespace

HRVProfileView::LogoView::LogoView() : imageView(Foundation::makeShared<UIImageView>()) {}

void HRVProfileView::LogoView::setupViews() {
    imageView->setImage(UIImage::named("HRVResult/Profile/img_personalised"));
    addSubview(imageView);
    // The picture is 199 high and starts at the top, which leaves 220 - 199 = 21 free below it
    // inside the block.
    makeConstraints([](ConstraintMaker& make) { make.height().equalTo(220); });
    imageView->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview();
        make.centerX().equalToSuperview();
        make.size().equalTo(CGSize{187, 199});
    });
}

HRVProfileView::TitleView::TitleView()
    : titleLabel(Foundation::makeShared<UILabel>()),
      subtitleLabel(Foundation::makeShared<UILabel>()) {}

void HRVProfileView::TitleView::setupViews() {
    titleLabel->setTextColor(HRVProfileStyle::color("primary_medium_black"));
    titleLabel->setFont(HRVProfileStyle::font("SFProDisplay-Regular", 32));
    // Unlike the other texts here, this title stays on one line and shrinks to fit the width, down
    // to half its size: 32 * 0.5 = 16 points. A text still too wide at that size is truncated.
    titleLabel->setNumberOfLines(1);
    titleLabel->setAdjustsFontSizeToFitWidth(true);
    titleLabel->setMinimumScaleFactor(0.5);
    titleLabel->setText(localized("personalized_top_title"));
    styleParagraph(*subtitleLabel, "personalized_top_description", "primary_gray",
                   "SFProDisplay-Regular");
    stackTitleAndSubtitle(*this, titleLabel, subtitleLabel);
}

HRVProfileView::DescriptionView::DescriptionView()
    : titleLabel(Foundation::makeShared<UILabel>()),
      subtitleLabel(Foundation::makeShared<UILabel>()) {}

void HRVProfileView::DescriptionView::setupViews() {
    // This title wraps like the subtitle and differs from it only in colour and weight, both being
    // 16 points.
    styleParagraph(*titleLabel, "personalized_bottom_title", "primary_medium_black",
                   "SFProDisplay-Semibold");
    styleParagraph(*subtitleLabel, "personalized_bottom_description", "primary_gray",
                   "SFProDisplay-Regular");
    stackTitleAndSubtitle(*this, titleLabel, subtitleLabel);
}

HRVProfileView::NextView::NextView() : nextButton(Foundation::makeShared<BounceBottomButton>()) {}

void HRVProfileView::NextView::setupViews() {
    addSubview(nextButton);
    // The block fixes the height and the button fills it, so a change here resizes both.
    makeConstraints([](ConstraintMaker& make) { make.height().equalTo(52); });
    nextButton->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    nextButton->setTitle(localized("personalized_next"));
    nextButton->applyTitleAttributes();
    // isActive is a plain field and setting it does not touch the button, so the two are set
    // together. Code that changes one later has to change the other as well.
    isActive = false;
    nextButton->setActive(false);
}
