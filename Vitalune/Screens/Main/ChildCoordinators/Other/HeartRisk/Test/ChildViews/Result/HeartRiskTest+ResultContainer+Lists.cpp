/*
 * Builds a titled card whose height follows a stack of items, and the two kinds of item made for
 * such a stack. Constructors set texts, fonts and colours; setup() builds the view tree and ties
 * bottom edges to the content inside, so heights grow from the text outwards. The advice item lays
 * out its body twice at one width, once cut to a few lines and once whole but hidden.
 * layoutSubviews() asks for a redraw when that width changes, draw() counts the hidden label's
 * lines, and taps reach toggleDescription() only when there is something to unfold.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Test/ChildViews/Result/HeartRiskTest+ResultContainer+Lists.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Extensions/UIKit/UIView+Helpers.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Test/HeartRiskTestStyle.hpp"

#include "QuartzCore/CALayer.hpp"
#include "Rx/Rx.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/NSAttributedString.hpp"
#include "UIKit/NSParagraphStyle.hpp"
#include "UIKit/UIGestureRecognizer+Rx.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UITapGestureRecognizer.hpp"

#include <algorithm>
#include <cctype>

namespace HeartRiskTest {

namespace {

// std::toupper is undefined for negative values other than EOF, and char may be signed, so each
// byte goes through unsigned char first.
std::string upperCased(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// The text with a line-height multiple of 1.2 (and the line-break mode and alignment given).
std::shared_ptr<NSAttributedString> spacedText(const std::string& text,
                                               std::optional<NSLineBreakMode> lineBreak = {},
                                               std::optional<NSTextAlignment> alignment = {}) {
    const auto style = NSMutableParagraphStyle::make();
    style->setLineHeightMultiple(1.2);
    if (lineBreak) style->setLineBreakMode(*lineBreak);
    if (alignment) style->setAlignment(*alignment);
    return NSAttributedString::make(
        text, NSAttributedString::Attributes{
                  {NSAttributedString::Key::paragraphStyle,
                   std::static_pointer_cast<NSParagraphStyle>(style)}});
}

void styleItemTitle(UILabel& label, std::string_view colourName, std::string text) {
    label.setTextAlignment(NSTextAlignment::left);
    label.setNumberOfLines(1);
    label.setTextColor(color(colourName));
    label.setFont(font("SFProDisplay-Semibold", 16));
    label.setText(std::move(text));
}

// Sets colour and font only: the attributed strings from spacedText() carry nothing but a
// paragraph style, so the rest of the look comes from the label.
void styleBody(UILabel& label) {
    label.setTextColor(color("primary_gray"));
    label.setFont(font("SFProDisplay-Medium", 14));
}

} // namespace

ListCardView::ListCardView(std::string_view iconName, std::string_view headingKey, CGFloat spacing,
                           CGFloat bottomGap)
    : bottomGap_(bottomGap) {
    contentView->setBackgroundColor(UIColor::whiteColor());
    contentView->layer()->setCornerRadius(10);
    contentView->setClipsToBounds(true);
    iconImageView->setContentMode(UIViewContentMode::scaleAspectFill);
    iconImageView->setImage(UIImage::named(std::string(iconName)));
    titleLabel->setTextAlignment(NSTextAlignment::left);
    titleLabel->setNumberOfLines(1);
    titleLabel->setTextColor(color("primary_gray"));
    titleLabel->setFont(font("SFProDisplay-Medium", 14));
    titleLabel->setText(upperCased(localized(headingKey)));
    separatorImageView->setBackgroundColor(color("secondary_bg_gray"));
    stackView->setAxis(UILayoutConstraintAxis::vertical);
    stackView->setSpacing(spacing);
}

void ListCardView::setup() {
    AppSubView::setup();
    addSubview(contentView);
    for (const auto& part : std::vector<std::shared_ptr<UIView>>{iconImageView, titleLabel,
                                                                 separatorImageView, containerView})
        contentView->addSubview(part);
    containerView->addSubview(stackView);
    // The card has no height of its own: its bottom follows contentView, which follows
    // containerView, which follows the stack, so a new item makes the card taller.
    makeConstraints([this](ConstraintMaker& make) { make.bottom().equalTo(contentView); });
    contentView->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalToSuperview();
        make.left().equalToSuperview().offset(15);
        make.right().equalToSuperview().offset(-15);
        make.bottom().equalTo(containerView->bottomAnchor()).offset(bottomGap_);
    });
    iconImageView->makeConstraints([](ConstraintMaker& make) {
        make.size().equalTo(CGSize{24, 24});
        make.left().top().equalToSuperview().offset(15);
    });
    titleLabel->makeConstraints([this](ConstraintMaker& make) {
        make.left().equalTo(iconImageView->rightAnchor()).offset(16);
        make.centerY().equalTo(iconImageView);
        make.right().equalToSuperview().offset(-5);
    });
    separatorImageView->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(titleLabel->bottomAnchor()).offset(15);
        make.height().equalTo(1);
        make.left().equalToSuperview().offset(15);
        make.right().equalToSuperview().offset(-15);
    });
    // Insets add up: in a card 375 wide, contentView is 345 and this container, like the stack in
    // it, is 315.
    containerView->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(separatorImageView->bottomAnchor()).offset(16);
        make.left().equalToSuperview().offset(15);
        make.right().equalToSuperview().offset(-15);
        make.bottom().equalTo(stackView);
    });
    stackView->makeConstraints([](ConstraintMaker& make) {
        make.edges().equalToSuperview();
        make.width().equalToSuperview();
    });
}

KeyRiskFactorView::KeyRiskFactorView()
    : ListCardView("HeartRisk/Test/KeyRiskFactor/ico_warning", "heart_risk_key_risk_factors", 5.3,
                   10) {}

KeyRiskFactorView::ItemView::ItemView(std::string title, std::string description) {
    contentView->setBackgroundColor(color("#F5F5F5"));
    contentView->layer()->setCornerRadius(5);
    contentView->setClipsToBounds(true);
    styleItemTitle(*titleLabel, "secondary_red", std::move(title));
    descriptionLabel->setTextAlignment(NSTextAlignment::left);
    descriptionLabel->setNumberOfLines(0);
    descriptionLabel->setLineBreakMode(NSLineBreakMode::byWordWrapping);
    styleBody(*descriptionLabel);
    descriptionLabel->setAttributedText(spacedText(description));
}

void KeyRiskFactorView::ItemView::setup() {
    AppSubView::setup();
    addSubview(contentView);
    contentView->addSubview(titleLabel);
    contentView->addSubview(descriptionLabel);
    // The item reaches 16 points below its grey box, and the stack's spacing comes on top of that:
    // neighbouring boxes end up 16 + 5.3 = 21.3 points apart, and 16 + 10 = 26 points of white lie
    // below the last one.
    makeConstraints([this](ConstraintMaker& make) {
        make.bottom().equalTo(contentView->bottomAnchor()).offset(16);
    });
    contentView->makeConstraints([this](ConstraintMaker& make) {
        make.top().left().right().equalToSuperview();
        make.bottom().equalTo(descriptionLabel->bottomAnchor()).offset(16);
    });
    titleLabel->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(16);
        make.left().equalToSuperview().offset(15);
    });
    descriptionLabel->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(titleLabel->bottomAnchor()).offset(4);
        make.left().equalToSuperview().offset(15);
        make.right().equalToSuperview().offset(-15);
    });
}

TakeActionView::TakeActionView()
    : ListCardView("HeartRisk/Test/TakeAction/ico_target", "heart_risk_take_action", 11.5, 8) {}

TakeActionView::ItemView::ItemView(std::string title, std::string description) {
    contentView->setBackgroundColor(color("#F5F5F5"));
    contentView->layer()->setCornerRadius(10);
    contentView->setClipsToBounds(true);
    styleItemTitle(*titleLabel, "secondary_green", std::move(title));
    descriptionLabel->setNumberOfLines(foldedLines);
    styleBody(*descriptionLabel);
    descriptionLabel->setAttributedText(
        spacedText(description, NSLineBreakMode::byTruncatingMiddle));
    // Measuring twin of descriptionLabel: the same text and font with no line limit, so its line
    // count tells what the whole body needs, however short the visible label is cut. It stays
    // hidden, yet a hidden view still takes part in Auto Layout and so gets a width.
    checkDescriptionLabel->setNumberOfLines(0);
    checkDescriptionLabel->setHidden(true);
    styleBody(*checkDescriptionLabel);
    checkDescriptionLabel->setAttributedText(spacedText(description));
    moreLabel->setTextColor(color("primary_medium_black"));
    // The same grey as the box, so the label blots out the piece of body text it lies on.
    moreLabel->setBackgroundColor(color("#F5F5F5"));
    moreLabel->setFont(font("SFProDisplay-Medium", 14));
    moreLabel->setAttributedText(
        spacedText(localized("share_more"), std::nullopt, NSTextAlignment::left));
}

void TakeActionView::ItemView::setup() {
    AppSubView::setup();
    addSubview(contentView);
    // moreLabel is added last so that it lies above descriptionLabel, whose bottom edge it shares.
    for (const auto& part : std::vector<std::shared_ptr<UIView>>{titleLabel, checkDescriptionLabel,
                                                                 descriptionLabel, moreLabel})
        contentView->addSubview(part);
    // 10 points below the box plus 11.5 of stack spacing put neighbouring boxes 21.5 points apart.
    makeConstraints([this](ConstraintMaker& make) {
        make.bottom().equalTo(contentView->bottomAnchor()).offset(10);
    });
    contentView->makeConstraints([this](ConstraintMaker& make) {
        make.top().left().right().equalToSuperview();
        // Only the visible label sets the box's height; the hidden one may run past the bottom
        // without stretching a folded item.
        make.bottom().equalTo(descriptionLabel->bottomAnchor()).offset(15);
    });
    titleLabel->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(16);
        make.left().equalToSuperview().offset(15);
    });
    // Both labels share top, left and right and so have equal widths. With different widths, the
    // hidden label's line count would say nothing about the visible one.
    for (const auto& label : {descriptionLabel, checkDescriptionLabel}) {
        label->makeConstraints([this](ConstraintMaker& make) {
            make.top().equalTo(titleLabel->bottomAnchor()).offset(4);
            make.left().equalToSuperview().offset(15);
            make.right().equalToSuperview().offset(-15);
        });
    }
    moreLabel->makeConstraints([this](ConstraintMaker& make) {
        make.bottom().left().right().equalTo(descriptionLabel);
    });
    auto tapGesture = Foundation::makeShared<UITapGestureRecognizer>();
    addGestureRecognizer(tapGesture);
    // The subscription is kept in the item's own disposeBag, so a strong capture would make a
    // cycle. shared_from_this() also means that setup() can't be run from a constructor, before a
    // shared_ptr owns the item.
    const std::weak_ptr<ItemView> weak = std::static_pointer_cast<ItemView>(shared_from_this());
    gestureEvents(tapGesture)
        .filter([](const std::shared_ptr<UITapGestureRecognizer>& tap) {
            return tap->state() == UIGestureRecognizer::State::ended;
        })
        .subscribe([weak](const std::shared_ptr<UITapGestureRecognizer>&) {
            if (const auto self = weak.lock()) self->toggleDescription();
        })
        .disposed(disposeBag);
}

void TakeActionView::ItemView::toggleDescription() {
    // The line limit holds the state: above 0 is folded, 0 is unfolded with no limit. The hint
    // changes along with it, since it would otherwise cover the end of the unfolded text.
    if (descriptionLabel->numberOfLines() > 0) {
        descriptionLabel->setNumberOfLines(0);
        moreLabel->setHidden(true);
    } else {
        descriptionLabel->setNumberOfLines(foldedLines);
        moreLabel->setHidden(false);
    }
    setNeedsLayout();
}

void TakeActionView::ItemView::layoutSubviews() {
    AppSubView::layoutSubviews();
    // A new width can change the lines the body needs.
    if (checkDescriptionLabel->bounds().size.width != measuredWidth_) {
        // The start value -1 matches no real width, so the first layout gets here. Layouts that
        // keep the width, such as the one after a toggle, ask for no redraw.
        measuredWidth_ = checkDescriptionLabel->bounds().size.width;
        setNeedsDisplay();
    }
}

void TakeActionView::ItemView::draw(const CGRect& rect) {
    AppSubView::draw(rect);
    // With foldedLines at 5, a body of 5 lines already fits: the hint is hidden and taps are
    // switched off. From 6 lines on, folds is true and taps are on.
    const bool folds = textLineCount(*checkDescriptionLabel) >= foldedLines + 1;
    if (!folds) moreLabel->setHidden(true);
    else if (descriptionLabel->numberOfLines() > 0) moreLabel->setHidden(false);
    setUserInteractionEnabled(folds);
}

} // namespace HeartRiskTest
