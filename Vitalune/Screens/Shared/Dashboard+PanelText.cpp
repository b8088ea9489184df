/*
 * Builds the strings the dashboard panels show and applies the look, layout and touch handling
 * their cards share. The date lines are composed from the small text helpers, so a change to dot
 * removal or upper-casing reaches the lines made with them. The layout functions do not add views:
 * the caller must have put them into their card or panel first, and the separator hangs from the
 * icon that the header positions. The binding functions leave their subscriptions in the caller's
 * bag.
 */
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"

#include "Foundation/Bundle.hpp"
#include "Foundation/Characters.hpp"
#include "Foundation/DateFormatter.hpp"
#include "Foundation/Shared.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIGestureRecognizer+Rx.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UITapGestureRecognizer.hpp"
#include "Vitalune/Extensions/Date+DayTexts.hpp"
#include "Vitalune/Extensions/UIKit/UILabel+TextStyle.hpp"
#include "Vitalune/Extensions/UIKit/UIView+PressScale.hpp"

#include "Vitalune/Extensions/Date+DayTexts.hpp"

#include <algorithm>

namespace DashboardView::PanelText {

std::string uppercased(std::string text) { return Foundation::uppercased(text); }

std::string capitalized(std::string text) { return Foundation::capitalized(text); }

std::string replacing(std::string text, std::string_view placeholder, const std::string& value) {
    // The search resumes after the inserted value, so a value that itself contains the placeholder
    // is not expanded again. With 12 for "{number}", "{number} of {number}" becomes "12 of
    // {number}", the search goes on from index 2, finds the next at 6 and gives "12 of 12". The
    // placeholder must not be empty, since an empty one matches at every position.
    for (auto at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size())) {
        text.replace(at, placeholder.size(), value);
    }
    return text;
}

std::string replacingNumber(std::string text, long long number) {
    return replacing(std::move(text), "{number}", std::to_string(number));
}

UIColor namedColor(const char* name) {
    return UIColor::named(name).value_or(UIColor::grayColor());
}

void setTemplateImage(UIImageView& view, const char* imageName, const char* hexTint) {
    // Without the image the view keeps what it showed before, but the tint below is still set.
    // Template mode is what makes the tint colour the picture.
    if (const auto image = UIImage::named(imageName)) {
        view.setImage(image->withRenderingMode(UIImage::RenderingMode::alwaysTemplate));
    }
    view.setTintColor(UIColor::make(hexTint));
}

void styleCard(UIView& card) {
    card.setBackgroundColor(UIColor::whiteColor());
    card.layer()->setCornerRadius(12);
    // Without clipping, a subview that reaches a corner would be drawn square over the rounding;
    // it also cuts off a shadow set on this same layer.
    card.setClipsToBounds(true);
}

void layoutCardHeader(const std::shared_ptr<UIImageView>& icon,
                      const std::shared_ptr<UILabel>& caption, const std::string& captionText,
                      const std::shared_ptr<UIImageView>& arrow) {
    caption->setTextAlignment(NSTextAlignment::left);
    caption->setTextColor(namedColor("primary_gray"));
    setStyledText(*caption, uppercased(captionText), TextStyle::semibold14);
    setTemplateImage(*arrow, "Dashboard/ico_view_all_arrow", "#9BAAB8");
    icon->makeConstraints([](ConstraintMaker& make) {
        make.size().equalTo(24);
        make.top().left().equalToSuperview().offset(16);
    });
    // The caption starts 48 points from the card's left: 16 of margin, 24 of icon and 8 of gap.
    caption->makeConstraints([&](ConstraintMaker& make) {
        make.centerY().equalTo(icon);
        make.left().equalTo(icon->rightAnchor()).offset(8);
    });
    arrow->makeConstraints([&](ConstraintMaker& make) {
        make.size().equalTo(24);
        make.centerY().equalTo(icon);
        make.right().equalToSuperview().offset(-16);
    });
}

void layoutCardSeparator(const std::shared_ptr<UIView>& separator,
                         const std::shared_ptr<UIImageView>& icon) {
    separator->setBackgroundColor(UIColor::named("secondary_light_gray"));
    separator->makeConstraints([&](ConstraintMaker& make) {
        make.height().equalTo(1);
        // Under an icon placed by layoutCardHeader the line's top is 56 points down the card: 16 +
        // 24 + 16.
        make.top().equalTo(icon->bottomAnchor()).offset(16);
        make.left().right().equalToSuperview().inset(16);
    });
}

std::string shortTimeText(Foundation::Date date) {
    Foundation::DateFormatter formatter;
    formatter.setDateStyle(Foundation::DateFormatter::Style::none);
    formatter.setTimeStyle(Foundation::DateFormatter::Style::shortStyle);
    return formatter.string(date);
}

std::string removingDots(std::string text) {
    // remove() moves the kept characters forward and returns their new end; erase() then cuts the
    // leftover tail.
    text.erase(std::remove(text.begin(), text.end(), '.'), text.end());
    return text;
}

std::string measurementDateLine(Foundation::Date date) {
    // Dots are taken from the month and day alone, so a time written with "p.m." keeps its own, as
    // "P.M.".
    return uppercased(removingDots(monthDayString(date)) + ", " + shortTimeText(date));
}

void setStyledText(UILabel& label, const std::string& text, TextStyle style) {
    label.setText(text);
    setParagraphStyle(label, style);
}

std::string activityDayText(Foundation::Date date) {
    return removingDots(capitalized(monthDayString(date)));
}

void bindPressScale(const std::shared_ptr<UIView>& card, Rx::DisposeBag& bag) {
    // The values are ignored; the subscription is there to keep the press animation running until
    // the bag disposes of it.
    addPressScaleAnimation(card).subscribe([](const std::monostate&) {}).disposed(bag);
}

void layoutTitleAndViewAll(const std::shared_ptr<UILabel>& title,
                           const std::shared_ptr<UIView>& viewAllButton) {
    title->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(8);
        make.left().equalToSuperview().offset(16);
    });
    viewAllButton->makeConstraints([&](ConstraintMaker& make) {
        make.height().equalTo(title->heightAnchor());
        make.centerY().equalTo(title->centerYAnchor());
        // With both sides pinned and no width of its own, the button takes all the space right of
        // the title.
        make.left().equalTo(title->rightAnchor());
        make.right().equalToSuperview().offset(-16);
    });
}

void bindTap(const std::shared_ptr<UIView>& view, Rx::PublishSubject<std::monostate> subject,
             Rx::DisposeBag& bag) {
    // Each call adds another recogniser, so bind a view once per subject. Disposing of the bag's
    // subscription stops the values but does not take the recogniser off the view.
    const auto recognizer = Foundation::makeShared<UITapGestureRecognizer>();
    view->addGestureRecognizer(recognizer);
    gestureEvents(recognizer)
        .filter([](const std::shared_ptr<UITapGestureRecognizer>& r) {
            return r->state() == UIGestureRecognizer::recognized;
        })
        .subscribe([subject](const std::shared_ptr<UITapGestureRecognizer>&) {
            subject.onNext(std::monostate{});
        })
        .disposed(bag);
}

} // namespace DashboardView::PanelText
