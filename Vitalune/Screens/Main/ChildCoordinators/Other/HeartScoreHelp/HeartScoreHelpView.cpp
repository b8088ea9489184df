/*
 * Builds a fixed scrolling page. The constructor styles the parts, setup() puts them into the view
 * tree, creates the level rows and then calls layoutParts, which ties everything into one vertical
 * chain. That chain gives the column its height, and layoutSubviews hands the size to the scroll
 * view.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartScoreHelp/HeartScoreHelpView.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIFont.hpp"
#include "UIKit/UILayoutGuide.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Extensions/UIKit/TextStyle.hpp"
#include "Vitalune/Extensions/UIKit/UILabel+TextStyle.hpp"
#include "Vitalune/Reusable/TitleDescriptionView.hpp"

namespace {

// Used both for the scroll view's side insets and for the column width. The two must agree, or the
// page would scroll sideways or leave a gap.
constexpr CGFloat sideInset = 16;

// Reverses allCases, so the rows start at the top level only as long as that list runs from lowest
// to highest.
std::vector<HeartScoreLevel> highestFirst() {
    return {HeartScoreLevels::allCases.rbegin(), HeartScoreLevels::allCases.rend()};
}

// A name that yields no colour gives gray, so callers need no check.
UIColor helpColor(const char* name) {
    return UIColor::named(name).value_or(UIColor::grayColor());
}

UIColor separatorColor() {
    return UIColor::make("#EDF1F3").value_or(UIColor::grayColor());
}

// A font that cannot be loaded is replaced by the system font of the same size, which keeps the
// text scale.
UIFont helpFont(const char* name, CGFloat size) {
    return UIFont::make(name, size).value_or(UIFont::systemFont(size));
}

} // namespace

HeartScoreHelpView::HeartScoreHelpView() : HeartScoreHelpView(CGRect{}) {}

HeartScoreHelpView::HeartScoreHelpView(const CGRect& frame)
    : AppView(frame), heartScoreLevels(highestFirst()) {
    navSeparatorView->setBackgroundColor(separatorColor());
    scrollView->setLayoutMargins({});
    // Keeps the system from adding the safe area to the insets set below; the scroll view already
    // starts under it, beneath the top separator.
    scrollView->setContentInsetAdjustmentBehavior(
        UIScrollViewContentInsetAdjustmentBehavior::never);
    scrollView->setShowsVerticalScrollIndicator(false);
    scrollView->setShowsHorizontalScrollIndicator(false);
    // The page gives under the finger even when all of it fits on the screen.
    scrollView->setAlwaysBounceVertical(true);
    scrollView->setContentInset({16, sideInset, 38, sideInset});
    titleLabel->setText(localized("heart_score_take_daily_to_higher_accuracy"));
    titleLabel->setTextColor(helpColor("primary_gray"));
    titleLabel->setNumberOfLines(0);
    titleLabel->setTextAlignment(NSTextAlignment::center);
    setParagraphStyle(*titleLabel, TextStyle::regular17);
    separatorView->setBackgroundColor(separatorColor());
    heartScoreLevelStackView->setAxis(UILayoutConstraintAxis::vertical);
    heartScoreLevelStackView->setSpacing(16);
    bottomSeparatorView->setBackgroundColor(separatorColor());
    sourceTitle->setText(localized("heart_risk_sources"));
    sourceTitle->setTextColor(helpColor("primary_medium_black"));
    sourceTitle->setFont(helpFont("SFProDisplay-Medium", 20));
}

void HeartScoreHelpView::setup() {
    AppView::setup();
    sourceLinkButton->setTitle(localized("heart_risk_cardiovascular_guideline"));
    sourceLinkButton->setTitleColor(helpColor("primary_button_blue"));
    sourceLinkButton->setAccessibilityIdentifier("heartScoreHelp.guideline");
    const auto title = sourceLinkButton->titleLabel();
    title->setFont(helpFont("SFProDisplay-Semibold", 16));
    // Zero means no limit, so a long source title wraps instead of being cut.
    title->setNumberOfLines(0);
    sourceLinkButton->setContentHorizontalAlignment(UIControlContentHorizontalAlignment::left);
    sourceLinkButton->setContentVerticalAlignment(UIControlContentVerticalAlignment::top);

    addSubview(navSeparatorView);
    addSubview(scrollView);
    scrollView->addSubview(scrollContentView);
    for (const auto& part :
         std::vector<std::shared_ptr<UIView>>{titleLabel, separatorView, heartScoreLevelStackView,
                                              bottomSeparatorView, sourceTitle, sourceLinkButton})
        scrollContentView->addSubview(part);
    // The label must be inside the button before layoutParts pins it to the button's edges,
    // because constraints need a common ancestor.
    sourceLinkButton->addSubview(title);
    setBackgroundColor(UIColor::whiteColor());

    // Emptying the stack first keeps rows from appearing twice if setup runs again.
    for (const auto& row : heartScoreLevelStackView->arrangedSubviews())
        row->removeFromSuperview();
    for (const auto level : heartScoreLevels)
        heartScoreLevelStackView->addArrangedSubview(makeLevelView(level));
    // Comes last, since the constraints need the parts already in the view tree.
    layoutParts();
}

void HeartScoreHelpView::layoutParts() {
    navSeparatorView->makeConstraints([this](ConstraintMaker& make) {
        make.height().equalTo(1);
        make.top().equalTo(safeAreaLayoutGuide()->topAnchor());
        make.left().right().equalToSuperview();
    });
    scrollView->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(navSeparatorView->bottomAnchor());
        make.left().bottom().right().equalToSuperview();
    });
    // Constraints to a scroll view bind its frame: the column sits at the content's origin and
    // the content size follows it (layoutSubviews).
    scrollContentView->makeConstraints([this](ConstraintMaker& make) {
        make.top().left().equalToSuperview();
        // The width is the scroll view's own less both insets: at 375 points the column gets 375 -
        // 32 = 343.
        make.width().equalTo(scrollView).offset(-2 * sideInset);
    });
    titleLabel->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(16);
        make.left().right().equalToSuperview();
    });
    // Hangs a part under the one above at full width. The separators pass a height of 1; the stack
    // and the sources title pass none and take theirs from their content.
    const auto below = [](const std::shared_ptr<UIView>& view, const std::shared_ptr<UIView>& above,
                          CGFloat gap, std::optional<CGFloat> height) {
        view->makeConstraints([&](ConstraintMaker& make) {
            if (height) make.height().equalTo(*height);
            make.top().equalTo(above->bottomAnchor()).offset(gap);
            make.left().right().equalToSuperview();
        });
    };
    below(separatorView, titleLabel, 16, 1);
    below(heartScoreLevelStackView, separatorView, 16, std::nullopt);
    below(bottomSeparatorView, heartScoreLevelStackView, 32, 1);
    below(sourceTitle, bottomSeparatorView, 32, std::nullopt);
    sourceLinkButton->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(sourceTitle->bottomAnchor()).offset(16);
        // The bottom edge closes the chain and so fixes the column's height. A part added below
        // the button must take over this constraint.
        make.left().bottom().right().equalToSuperview();
    });
    // Pinned on all sides, so the button grows with the lines of its wrapped title.
    sourceLinkButton->titleLabel()->makeConstraints(
        [](ConstraintMaker& make) { make.edges().equalToSuperview(); });
}

// The content size is copied again on each pass, so a new width that wraps the texts differently
// also updates how far the page scrolls.
void HeartScoreHelpView::layoutSubviews() {
    AppView::layoutSubviews();
    scrollView->setContentSize(scrollContentView->frame().size);
    // The column first shows from the top-left of its insets.
    if (!showsInsets_ && scrollView->bounds().width() > 0) {
        // Done once, after the scroll view has a real width; repeating it on later passes would
        // throw a reader back to the top. With insets of 16 at the top and left, the starting
        // offset is (-16, -16).
        showsInsets_ = true;
        scrollView->setContentOffset(scrollView->minimumContentOffset());
    }
}

// Static and without effect on the page: the caller adds the row to the stack. Only the badge
// takes its colours from the level; the range and the explanation keep the gray set by the row
// itself.
std::shared_ptr<HeartScoreHelpView::HeartScoreLevelView>
HeartScoreHelpView::makeLevelView(HeartScoreLevel level) {
    auto row = make<HeartScoreLevelView>();
    row->titleView->setBackgroundColor(HeartScoreLevels::backgroundColor(level));
    const auto badge = row->titleView->titleLabel;
    badge->setText(HeartScoreLevels::title(level));
    badge->setTextColor(HeartScoreLevels::color(level));
    setParagraphStyle(*badge, TextStyle::semibold17);
    row->rangeLabel->setText(HeartScoreLevels::rangeText(level));
    setParagraphStyle(*row->rangeLabel, TextStyle::semibold15);
    row->descriptionLabel->setText(HeartScoreLevels::levelDescription(level));
    setParagraphStyle(*row->descriptionLabel, TextStyle::regular15);
    return row;
}
