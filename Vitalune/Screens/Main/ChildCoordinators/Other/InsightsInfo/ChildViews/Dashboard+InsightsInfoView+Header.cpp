/*
 * Two separate pieces live here. The tap test rebuilds a label's text layout with TextKit objects,
 * moves the touch into that layout's coordinates and checks the character found there against a
 * range. The header view adds a favourites button to the sheet's picture, and each tap on it
 * updates the button, the analytics and the list of story ids together.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/InsightsInfo/ChildViews/Dashboard+InsightsInfoView+Header.hpp"

#include "Foundation/Shared.hpp"
#include "Rx/Rx.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/NSLayoutManager.hpp"
#include "UIKit/NSParagraphStyle.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UITapGestureRecognizer.hpp"
#include "Vitalune/Services/Analytics/AnalyticsContentEvents.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"

#include <algorithm>

namespace {

// The label's attributed text as the label shows it: its font, text colour and alignment where
// the text names none.
std::shared_ptr<NSAttributedString> shownText(const UILabel& label) {
    // Works on a copy, so the label's own text stays as it is. The layout manager knows nothing of
    // the label, and without these filled-in attributes it would measure with its default font and
    // the characters would land elsewhere.
    const auto text = label.attributedText()->mutableCopy();
    const auto whole = NSRange{0, text->length()};
    text->enumerateAttributes(whole, [&](const NSAttributedString::Attributes& attributes,
                                         NSRange range) {
        using Key = NSAttributedString::Key;
        if (!attributes.contains(Key::font)) text->addAttribute(Key::font, label.font(), range);
        if (!attributes.contains(Key::foregroundColor))
            text->addAttribute(Key::foregroundColor, label.textColor(), range);
        if (!attributes.contains(Key::paragraphStyle)) {
            const auto style = NSMutableParagraphStyle::make();
            style->setAlignment(label.textAlignment());
            text->addAttribute(Key::paragraphStyle,
                               std::shared_ptr<NSParagraphStyle>(style), range);
        }
    });
    return text;
}

} // namespace

bool didTapAttributedText(const UITapGestureRecognizer& gesture, const UILabel& in,
                          NSRange range) {
    // Leaves early because the hit test below yields the nearest character even for a touch
    // outside the text.
    if (!in.attributedText() || in.attributedText()->length() == 0 || range.length == 0)
        return false;
    const auto layoutManager = Foundation::makeShared<NSLayoutManager>();
    const auto textContainer = Foundation::makeShared<NSTextContainer>(CGSize{});
    NSTextStorage textStorage(shownText(in));
    layoutManager->addTextContainer(textContainer);
    textStorage.addLayoutManager(layoutManager);

    const CGSize labelSize = in.bounds().size;
    // A text container pads each line fragment by default, which would shift the characters
    // sideways from where the label draws them.
    textContainer->lineFragmentPadding = 0;
    textContainer->lineBreakMode = in.lineBreakMode();
    textContainer->maximumNumberOfLines = in.numberOfLines();
    textContainer->size = labelSize;

    const CGPoint location = gesture.location(&in);
    const CGRect textBox = layoutManager->usedRect(*textContainer);
    // Half of the free space on each side, less the origin of the used box. With a 200 by 40 label
    // and a 120 by 20 box at the origin the offset is (40, 10), so a touch at (50, 15) becomes
    // (10, 5) in the container.
    const CGPoint textOffset{(labelSize.width - textBox.width()) * 0.5 - textBox.minX(),
                             (labelSize.height - textBox.height()) * 0.5 - textBox.minY()};
    const CGPoint inContainer{location.x - textOffset.x, location.y - textOffset.y};
    const auto index = layoutManager->characterIndex(inContainer, *textContainer);
    // The end is exclusive: a range at 5 with length 3 matches the characters 5, 6 and 7, but not
    // 8.
    return range.location <= index && index < range.location + range.length;
}

namespace DashboardView::InsightsInfoViewParts {

HeaderView::HeaderView() : InfoSheetHeaderView("Dashboard/Insights/img_insights") {
    favoritesButton->setImage(UIImage::named("Insights/Course/ico_favorite"),
                              UIControlState::normal);
    favoritesButton->setImage(UIImage::named("Insights/Course/ico_favorite_added"),
                              UIControlState::selected);
    favoritesButton->setAdjustsImageWhenHighlighted(false);
    favoritesButton->setAdjustsImageWhenDisabled(false);
    // Starts hidden and is not shown by this class, so whoever supplies the storyId also has to
    // reveal the button.
    favoritesButton->setHidden(true);
    favoritesButton->setAccessibilityIdentifier("insightsInfo.favorite");
}

void HeaderView::setup() {
    InfoSheetHeaderView::setup();
    addSubview(favoritesButton);
    favoritesButton->makeConstraints([](ConstraintMaker& make) {
        make.size().equalTo(CGSize{40, 40});
        make.left().equalToSuperview().offset(20);
        make.top().equalToSuperview().offset(InfoSheetMetrics::closeButtonTop());
    });
    const std::weak_ptr<HeaderView> weak = std::static_pointer_cast<HeaderView>(shared_from_this());
    tap(favoritesButton)
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->favoritesTapped();
        })
        .disposed(disposeBag);
}

void HeaderView::favoritesTapped() {
    // The button's state decides the direction, not the list, so isSelected has to be set to match
    // `favorites` before the first tap.
    const bool selected = !favoritesButton->isSelected();
    favoritesButton->setSelected(selected);
    AnalyticsService::shared()->track(AnalyticsEvent::insights(
        AnalyticsInsightsEvent::newFavoritesTapped(storyId, selected ? "save" : "unsave")));
    const auto found = std::find(favorites.begin(), favorites.end(), storyId);
    // Saving an id that is already listed, or unsaving one that is absent, leaves the list as it
    // is, so a save here adds no duplicate.
    if (selected && found == favorites.end()) favorites.push_back(storyId);
    if (!selected && found != favorites.end()) favorites.erase(found);
}

} // namespace DashboardView::InsightsInfoViewParts
