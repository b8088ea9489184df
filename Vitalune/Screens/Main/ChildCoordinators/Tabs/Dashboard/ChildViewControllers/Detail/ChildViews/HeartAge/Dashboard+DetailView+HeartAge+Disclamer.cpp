/*
 * Joins three localized strings into one attributed text and makes the source part a link.
 * textLabel() creates the label with its complete text on the first call, and the other methods
 * reach the label through it, so the text is in place before setupLinks() names a part of it. A
 * tap goes from the label's handler to `openLinkSubject`.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/HeartAge/Dashboard+DetailView+HeartAge+Disclamer.hpp"

#include "Foundation/Shared.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/NSAttributedString.hpp"
#include "Vitalune/Extensions/UIKit/NSMutableAttributedString+TextStyle.hpp"
#include "Vitalune/Extensions/UIKit/String+Ranges.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"

namespace DashboardView::DetailView {

using PanelText::localized;
using PanelText::namedColor;
using DisclamerView = HeartScoreView::DisclamerView;

DisclamerView::DisclamerView() : DisclamerView(CGRect::zero()) {}

DisclamerView::DisclamerView(const CGRect& frame) : AppSubView(frame) {}

const std::shared_ptr<KXHyperLabel>& DisclamerView::textLabel() {
    if (textLabel_) return textLabel_;
    const auto font = UIFont::make("SFProDisplay-Medium", 13).value_or(UIFont::systemFont(13));
    textLabel_ = Foundation::makeShared<KXHyperLabel>(font, namedColor("primary_button_blue"),
                                                      UIColor{0, 0, 0, 0.4}, false);
    textLabel_->setNumberOfLines(0);
    const auto important = localized("heart_score_important");
    const auto text = important + " " + localized("heart_score_score_not_sustitude") + " " +
                      localized("heart_score_source");
    auto attributed = NSMutableAttributedString::make(text);
    attributed->addAttribute(NSAttributedString::Key::foregroundColor,
                             namedColor("primary_medium_black"), NSRange{0, attributed->length()});
    applyLineHeight(*attributed, TextStyle::medium13, NSTextAlignment::natural);
    // Has to follow the base colour: a later value for the same key replaces the earlier one on
    // its range, so in the other order black would cover the orange.
    for (const auto& range : ranges(text, important))
        attributed->addAttribute(NSAttributedString::Key::foregroundColor,
                                 namedColor("secondary_orange"), range);
    textLabel_->setAttributedText(attributed);
    return textLabel_;
}

void DisclamerView::setupViews() { addSubview(textLabel()); }

void DisclamerView::setup() {
    AppSubView::setup();
    textLabel()->makeConstraints([](ConstraintMaker& make) {
        make.top().bottom().equalToSuperview();
        make.left().right().equalToSuperview().inset(16);
    });
    setupLinks();
}

void DisclamerView::setupLinks() {
    // shared_from_this() needs an owning shared_ptr, so this cannot run from the constructor. The
    // handler holds the view weakly because the view owns the label; a strong capture would keep
    // both alive for good.
    const auto weak = std::weak_ptr(std::static_pointer_cast<DisclamerView>(shared_from_this()));
    // The same key as in textLabel(), so the substring matches the text in whatever language is
    // loaded.
    textLabel()->setLinkForSubstring(localized("heart_score_source"), [weak](KXHyperLabel&, const std::string&) {
        if (const auto self = weak.lock()) self->openLinkSubject.onNext({});
    });
}

} // namespace DashboardView::DetailView
