/*
 * Fills both views with their fixed look in the constructors and joins the parts into a view tree
 * in setup(), where the constraints are made as well. The page's rows come from the description
 * types: for each one, makeDescriptionView() asks the four static lookups for its words, icon and
 * tint, and the finished row goes into the vertical stack. The picture, title, subtitle and stack
 * hang in a chain from the top safe area, while the continue button is pinned to the bottom one.
 * Nothing here reacts to the button; the page only exposes it for its owner to observe.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StartChallenge/ChildViews/StartChallengeView+StartChallengePage.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIFont.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UILayoutGuide.hpp"
#include "UIKit/UIScreen.hpp"
#include "Vitalune/Extensions/UIKit/NSMutableAttributedString+TextStyle.hpp"
#include "Vitalune/Extensions/UIKit/UILabel+TextStyle.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StartChallenge/ChildViews/ChallengeScreenLook.hpp"

using DescriptionType = StartChallengePageView::StartChallengeDescriptionType;

namespace {

// A name that has no colour falls back to gray, so callers get a plain UIColor and need no check
// of their own.
UIColor startPageColor(const char* name) { return UIColor::named(name).value_or(UIColor::grayColor()); }

// Three runs: plain, the semibold middle, plain; each centred.
std::shared_ptr<NSMutableAttributedString> subtitleText() {
    // The runs are joined with nothing between them, so the space that ends the first and the one
    // that starts the third are what separate the words. The no-break space (U+00A0) keeps "the"
    // and "fun" on the same line.
    const std::pair<const char*, TextStyle> runs[] = {
        {"Let\u2019s explore all the easy ways you can ", TextStyle::regular17},
        {"take care of your heart health", TextStyle::semibold17},
        {" without taking the\u00A0fun out of life.", TextStyle::regular17},
    };
    auto text = NSMutableAttributedString::make();
    for (const auto& [run, style] : runs) {
        // The centring is applied to each piece as part of its text style, before the piece is
        // appended; a new run has to pass through here too or it would miss both line height and
        // alignment.
        auto piece = NSMutableAttributedString::make(run);
        applyLineHeight(*piece, style, NSTextAlignment::center);
        text->append(*piece);
    }
    return text;
}

} // namespace

// Sets only what is the same for each row. The icon, tint and texts differ by type and are filled
// in later by makeDescriptionView().
StartChallengeDescriptionView::StartChallengeDescriptionView() {
    // The image is smaller than the 48-point square that setup() gives the icon view, which leaves
    // 16 points of tinted background across each axis. The corner radius rounds that square.
    iconView->setImageSize(32);
    iconView->setImageLocation(ImageLabelView::ImageLocation::top);
    iconView->layer()->setCornerRadius(6);
    iconView->titleLabel->setHidden(true);
    descriptionView->setContentAlignment(TitleDescriptionView::ContentAlignment::left);
    descriptionView->titleLabel->setTextColor(startPageColor("primary_gray"));
    // Zero means no limit on lines, so long texts wrap instead of being cut off.
    descriptionView->titleLabel->setNumberOfLines(0);
    setParagraphStyle(*descriptionView->titleLabel, TextStyle::semibold17);
    descriptionView->descriptionLabel->setTextColor(startPageColor("primary_medium_gray"));
    descriptionView->descriptionLabel->setNumberOfLines(0);
    setParagraphStyle(*descriptionView->descriptionLabel, TextStyle::regular15);
}

void StartChallengeDescriptionView::setup() {
    AppSubView::setup();
    addSubview(iconView);
    addSubview(descriptionView);
    // Made after both addSubview calls, because a constraint to the superview or to a sibling
    // needs a common view tree.
    iconView->makeConstraints([](ConstraintMaker& make) {
        make.width().height().equalTo(48);
        make.left().equalToSuperview();
        make.centerY().equalToSuperview();
    });
    // The two inequalities keep the text inside the row, so a text that wraps to more lines makes
    // the row taller, while the centring keeps a short one level with the icon.
    descriptionView->makeConstraints([this](ConstraintMaker& make) {
        make.top().greaterThanOrEqualToSuperview();
        make.bottom().lessThanOrEqualToSuperview();
        make.left().equalTo(iconView->rightAnchor()).offset(16);
        make.centerY().equalToSuperview();
        make.right().equalToSuperview();
    });
}

std::string StartChallengePageView::title(DescriptionType type) {
    switch (type) {
    case DescriptionType::noPressure: return "No pressure";
    case DescriptionType::easyTasks: return "Easy daily tasks";
    case DescriptionType::healthcareTips: return "Daily healthcare tips";
    }
    // Reached only by a value outside the enumeration. The switch has no default case, so a
    // compiler that checks enum switches can point out a newly added type here and in the lookups
    // below.
    return {};
}

std::string StartChallengePageView::description(DescriptionType type) {
    switch (type) {
    case DescriptionType::noPressure: return "A plan that fits any schedule, no\u00A0matter how busy you are";
    case DescriptionType::easyTasks: return "Lifestyle changes that don\u2019t require commitment";
    case DescriptionType::healthcareTips: return "Learn about your body and how to\u00A0care for it";
    }
    return {};
}

std::string StartChallengePageView::icon(DescriptionType type) {
    switch (type) {
    case DescriptionType::noPressure: return "Challenge/ico_sheet";
    case DescriptionType::easyTasks: return "Challenge/ico_check";
    case DescriptionType::healthcareTips: return "Challenge/ico_heart_with_arrow";
    }
    return {};
}

// Unlike startPageColor(), this has no gray fallback: a name that isn't found stays empty and is
// handed on to setBackgroundColor() as it is.
std::optional<UIColor> StartChallengePageView::iconBackgroundColor(DescriptionType type) {
    switch (type) {
    case DescriptionType::noPressure: return UIColor::named("secondary_light_green");
    case DescriptionType::easyTasks: return UIColor::make("#E4F9F6");
    case DescriptionType::healthcareTips: return UIColor::named("secondary_light_orange");
    }
    return std::nullopt;
}

// The size class is read once, at construction, and layoutParts() relies on it later. The order of
// the copied types is the order of the rows from top to bottom.
StartChallengePageView::StartChallengePageView()
    : isDeviceSmall(isChallengeDeviceSmall()),
      descriptionTypes(std::begin(allDescriptionTypes), std::end(allDescriptionTypes)) {
    targetImageView->setImage(UIImage::named("Challenge/img_challenge_target"));
    targetImageView->setContentMode(UIViewContentMode::scaleAspectFit);
    titleLabel->setText("Join the 5-Day Self-Care\u00A0Challenge");
    titleLabel->setTextColor(startPageColor("primary_medium_black"));
    titleLabel->setTextAlignment(NSTextAlignment::center);
    titleLabel->setNumberOfLines(0);
    titleLabel->setFont(challengeTitleFont());
    substitleLabel->setTextColor(startPageColor("primary_gray"));
    substitleLabel->setNumberOfLines(0);
    substitleLabel->setAttributedText(subtitleText());
    stackView->setAxis(UILayoutConstraintAxis::vertical);
    stackView->setSpacing(16);
    setParagraphStyle(*continueButton->titleLabel(), TextStyle::semibold20);
}

std::shared_ptr<StartChallengeDescriptionView> StartChallengePageView::makeDescriptionView(DescriptionType type) {
    auto row = make<StartChallengeDescriptionView>();
    row->iconView->imageView->setImage(UIImage::named(icon(type)));
    row->iconView->setBackgroundColor(iconBackgroundColor(type));
    row->descriptionView->titleLabel->setText(title(type));
    // The paragraph style is set again after each setText(), since the calls in the row's
    // constructor ran before these texts were there.
    setParagraphStyle(*row->descriptionView->titleLabel, TextStyle::semibold17);
    row->descriptionView->descriptionLabel->setText(description(type));
    setParagraphStyle(*row->descriptionView->descriptionLabel, TextStyle::regular15);
    return row;
}

void StartChallengePageView::setup() {
    AppSubView::setup();
    // The parts must be in the tree before layoutParts() runs, as its constraints tie them to one
    // another and to this view.
    for (const auto& part : std::vector<std::shared_ptr<UIView>>{targetImageView, titleLabel, substitleLabel,
                                                                 stackView, continueButton})
        addSubview(part);
    // Removing a view from its superview also takes it out of the stack's arranged list, so
    // running setup() again would not double the rows.
    for (const auto& row : stackView->arrangedSubviews()) row->removeFromSuperview();
    for (const auto type : descriptionTypes) stackView->addArrangedSubview(makeDescriptionView(type));
    layoutParts();
}

void StartChallengePageView::layoutParts() {
    const bool small = isDeviceSmall;
    targetImageView->makeConstraints([this, small](ConstraintMaker& make) {
        make.width().height().equalTo(small ? 142 : 236);
        make.top().equalTo(safeAreaLayoutGuide()->topAnchor()).offset(small ? 3 : 17);
        make.centerX().equalToSuperview();
    });
    titleLabel->makeConstraints([this, small](ConstraintMaker& make) {
        // On tall screens the title overlaps the picture's frame by 19 points: it starts 17 + 236
        // - 19 = 234 points below the safe area's top, against 3 + 142 + 2 = 147 on small ones.
        make.top().equalTo(targetImageView->bottomAnchor()).offset(small ? 2 : -19);
        make.left().equalToSuperview().offset(32);
        make.right().equalToSuperview().offset(-32);
    });
    substitleLabel->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(titleLabel->bottomAnchor()).offset(12);
        make.left().right().equalTo(titleLabel);
    });
    // Only the top and the sides are pinned; the height follows from the rows and the 16-point
    // spacing between them.
    stackView->makeConstraints([this, small](ConstraintMaker& make) {
        make.top().equalTo(substitleLabel->bottomAnchor()).offset(small ? 24 : 32);
        make.left().equalToSuperview().offset(56);
        make.right().equalToSuperview().offset(-56);
    });
    continueButton->makeConstraints([this](ConstraintMaker& make) {
        make.height().equalTo(56);
        make.left().equalToSuperview().offset(32);
        make.right().equalToSuperview().offset(-32);
        make.bottom().equalTo(safeAreaLayoutGuide()->bottomAnchor()).offset(-20);
    });
}
