/*
 * Builds the chips from the tags and keeps the selection on the chips themselves, in their
 * isSelected flags. configure() adds the chips and wires each button to select(), which restyles
 * the chips, scrolls, informs the delegate and then tracks. selectFirstTag() follows a similar
 * path but leaves the delegate out. A changed flag shows only after updateAppearance(), so the two
 * go together wherever the selection moves.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Insights/ChildViews/Content/Header/Insights+ContentView+HeaderView.hpp"

#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Insights/ChildViews/Content/Insights+StoryCard.hpp"

#include "Vitalune/Extensions/UIKit/TextStyle.hpp"
#include "Vitalune/Extensions/UIKit/UILabel+TextStyle.hpp"
#include "Vitalune/Services/Analytics/AnalyticsEvent.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIControl+Rx.hpp"

namespace InsightsView::ContentViewParts {

namespace {

// A colour name that isn't found gives black, so the chip still draws.
UIColor chipColor(std::string_view name) {
    return UIColor::named(name).value_or(UIColor::blackColor());
}

// Also runs for selectFirstTag(), so a reset to the first chip is recorded with the same event as
// a tap.
void trackTap(const InstaTag& tag) {
    AnalyticsService::shared()->track(
        AnalyticsEvent::insights(AnalyticsInsightsEvent::newTagTapped(tag.id)));
}

} // namespace

HeaderView::TagView::TagView(InstaTag tag) : topicTag(std::move(tag)) {}

void HeaderView::TagView::setupViews() {
    layer()->setCornerRadius(5);
    iconView->setContentMode(UIViewContentMode::scaleAspectFit);
    titleLabel->setText(topicTag.title.current());
    // A tag without a selected icon is laid out as text alone; setup() makes its choice by the
    // same test.
    if (!topicTag.selectedIcon()) titleLabel->setTextAlignment(NSTextAlignment::center);
    if (const auto font = TextStyle(TextStyle::semibold15).font()) titleLabel->setFont(*font);
    button->setAccessibilityIdentifier("insights.tag." + topicTag.id);
    addSubview(iconView);
    addSubview(titleLabel);
    // Added last so that it lies above the icon and the label and receives touches over the whole
    // chip.
    addSubview(button);
}

void HeaderView::TagView::setup() {
    AppSubView::setup();
    if (topicTag.selectedIcon()) {
        makeConstraints([this](ConstraintMaker& make) {
            make.height().equalTo(32);
            // The chip grows with its title: 10 + 18 + 3 + title + 12, so a 60-point title gives a
            // chip 103 points wide.
            make.right().equalTo(titleLabel->rightAnchor()).offset(12);
        });
        iconView->makeConstraints([](ConstraintMaker& make) {
            make.width().height().equalTo(18);
            make.centerY().equalToSuperview();
            make.left().equalToSuperview().offset(10);
        });
        titleLabel->makeConstraints([this](ConstraintMaker& make) {
            make.centerY().equalToSuperview();
            make.left().equalTo(iconView->rightAnchor()).offset(3);
        });
    } else {
        makeConstraints([this](ConstraintMaker& make) {
            make.height().equalTo(32);
            // The minimum outranks the 1.4 ratio below. A 30-point title would give 42 and is
            // widened to 50, while a 60-point title gives 84.
            make.width().greaterThanOrEqualTo(50).priority(750);
            make.width().equalTo(titleLabel->widthAnchor()).multipliedBy(1.4).priority(500);
        });
        titleLabel->makeConstraints(
            [](ConstraintMaker& make) { make.center().equalToSuperview(); });
    }
    button->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    // Gives the chip its unselected look at once; configure() restyles the first chip afterwards.
    updateAppearance();
}

void HeaderView::TagView::updateAppearance() {
    titleLabel->setTextColor(isSelected ? UIColor::whiteColor() : chipColor("primary_gray"));
    setParagraphStyle(*titleLabel, TextStyle::semibold15);
    iconView->setImage(isSelected ? topicTag.selectedIcon() : topicTag.deselectedIcon());
    setBackgroundColor(isSelected ? chipColor("primary_medium_black")
                                  : chipColor("secondary_bg_gray"));
    // Turning touches off on the chip also blocks the button inside it, so tapping the selected
    // chip again neither informs the delegate nor tracks.
    setUserInteractionEnabled(!isSelected);
}

void HeaderView::setupViews() {
    setBackgroundColor(UIColor::whiteColor());
    separatorImageView->setBackgroundColor(UIColor::blackColor().withAlphaComponent(0.15));
    setUpChipRow(*this, scrollView, stackView);
    addSubview(separatorImageView);
}

void HeaderView::setup() {
    AppSubView::setup();
    constrainChipRow(*this, scrollView, *stackView);
    separatorImageView->makeConstraints([](ConstraintMaker& make) {
        make.left().bottom().right().equalToSuperview();
        make.height().equalTo(1);
    });
}

void HeaderView::layoutSubviews() {
    AppSubView::layoutSubviews();
    layOutContent(*scrollView, *stackView);
}

// The stack view is the sole record of the chips. They come back in the order of the tags, and an
// arranged view of another type is skipped.
std::vector<std::shared_ptr<HeaderView::TagView>> HeaderView::chips() const {
    std::vector<std::shared_ptr<TagView>> result;
    for (const auto& view : stackView->arrangedSubviews())
        if (auto chip = std::dynamic_pointer_cast<TagView>(view)) result.push_back(std::move(chip));
    return result;
}

void HeaderView::configure(const std::vector<InstaTag>& tags) {
    // Both captures are weak because the subscriptions last as long as the header's bag; a strong
    // header pointer would be a cycle, and a strong chip pointer would hold the chip there too.
    const auto weak =
        std::weak_ptr<HeaderView>(std::static_pointer_cast<HeaderView>(shared_from_this()));
    for (const auto& tag : tags) {
        const auto chip = make<TagView>(tag);
        stackView->addArrangedSubview(chip);
        tap(chip->button)
            .subscribe([weak, weakChip = std::weak_ptr<TagView>(chip)](const std::monostate&) {
                const auto self = weak.lock();
                const auto tapped = weakChip.lock();
                if (self && tapped) self->select(tapped);
            })
            .disposed(disposeBag);
    }
    const auto all = chips();
    if (all.empty()) return;
    all.front()->isSelected = true;
    all.front()->updateAppearance();
}

void HeaderView::scrollIntoView(const TagView& chip) {
    // Settles pending layout first, since a new or restyled chip may not have its final frame yet.
    layoutIfNeeded();
    // The stack starts at the top left of the scroll content, so a rectangle in its coordinates is
    // also one in content coordinates.
    scrollView->scrollRectToVisible(chip.convert(chip.bounds(), stackView.get()), true);
}

void HeaderView::select(const std::shared_ptr<TagView>& tapped) {
    for (const auto& chip : chips()) {
        // Compares chip identity and not tag ids, so two tags with equal ids still leave a single
        // chip selected.
        chip->isSelected = chip == tapped;
        chip->updateAppearance();
    }
    scrollIntoView(*tapped);
    // The delegate hears of the tag before the event is tracked. If the delegate is gone, the chip
    // is still selected and tracked.
    if (const auto receiver = delegate.lock()) receiver->headerView(*this, tapped->topicTag);
    trackTap(tapped->topicTag);
}

void HeaderView::selectFirstTag() {
    const auto all = chips();
    for (const auto& chip : all) {
        chip->isSelected = false;
        chip->updateAppearance();
    }
    // With no chips there is nothing to select, and no event is sent.
    if (all.empty()) return;
    all.front()->isSelected = true;
    all.front()->updateAppearance();
    scrollIntoView(*all.front());
    trackTap(all.front()->topicTag);
}

} // namespace InsightsView::ContentViewParts
