/*
 * Shows one help tip at a time in a card that is built once and refilled for each tip. show
 * reports the tip, replaces both texts and fades the whole view in; the continue button calls
 * hide, which fades it out again. Showing and hiding change alpha alone, so the view stays where
 * its owner put it and can be used again.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Readiness/ChildViews/ReadinessTipView/ReadinessTipView.hpp"

#include "Foundation/Shared.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Extensions/UIKit/UILabel+TextStyle.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"

namespace {

struct TipKeys {
    const char* title;
    const char* description;
};

// Pairs the two text keys of a tip in one place, so that title and description can't drift apart.
// A new tip type needs a case here, or it falls through to the texts of the main tip.
TipKeys keys(ReadinessTipType type) {
    switch (type) {
    case ReadinessTipType::main: return {"readiness_title", "readiness_tip_description"};
    case ReadinessTipType::accuracy:
        return {"readiness_personalization_tip_title", "readiness_personalization_tip_description"};
    case ReadinessTipType::contributors:
        return {"readiness_contributors_tip_title", "readiness_contributors_tip_description"};
    case ReadinessTipType::timeline:
        return {"readiness_timeline_tip_title", "readiness_timeline_tip_description"};
    }
    return {"readiness_title", "readiness_tip_description"};
}

// The animation block holds the view weakly, so it does not keep a discarded view alive and does
// nothing if the view is gone when it runs.
void fade(const std::shared_ptr<UIView>& view, CGFloat alpha) {
    const std::weak_ptr<UIView> weak = view;
    UIView::animate(ReadinessTipView::fadeDuration, [weak, alpha] {
        if (const auto self = weak.lock()) self->setAlpha(alpha);
    });
}

} // namespace

std::string title(ReadinessTipType type) { return localized(keys(type).title); }
std::string description(ReadinessTipType type) { return localized(keys(type).description); }

ReadinessTipView::ReadinessTipView() : ReadinessTipView(CGRect::zero()) {}

ReadinessTipView::ReadinessTipView(const CGRect& frame)
    : AppSubView(frame), continueButton(Foundation::makeShared<UIButton>()) {}

void ReadinessTipView::setup() {
    AppSubView::setup();
    backgroundView->setBackgroundColor(UIColor::blackColor().withAlphaComponent(0.4));
    contentView->setBackgroundColor(DashboardView::PanelText::namedColor("secondary_medium_orange"));
    contentView->layer()->setCornerRadius(20);
    contentView->layer()->setMasksToBounds(true);
    titleLabel->setTextColor(DashboardView::PanelText::namedColor("primary_medium_black"));
    titleLabel->setTextAlignment(NSTextAlignment::center);
    titleLabel->setNumberOfLines(1);
    descriptionLabel->setTextColor(DashboardView::PanelText::namedColor("primary_medium_black"));
    descriptionLabel->setTextAlignment(NSTextAlignment::center);
    // Zero means no limit, so a long translation wraps and makes the card taller instead of being
    // cut off.
    descriptionLabel->setNumberOfLines(0);
    continueButton->setBackgroundColor(DashboardView::PanelText::namedColor("secondary_orange"));
    continueButton->layer()->setCornerRadius(20);
    continueButton->layer()->setMasksToBounds(true);
    continueButton->setContentEdgeInsets({10, 27.5, 10, 27.5});
    continueButton->setTitle(localized("common_words_continue"));

    addSubview(backgroundView);
    // Added after the backdrop so that the card lies above it and is not dimmed.
    addSubview(contentView);
    contentView->addSubview(titleLabel);
    contentView->addSubview(descriptionLabel);
    contentView->addSubview(continueButton);
    backgroundView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    // No height is given here. It follows from the unbroken chain of top and bottom constraints
    // through the title, the description and the button; without the button's bottom constraint
    // the card would have no defined height.
    contentView->makeConstraints([](ConstraintMaker& make) {
        make.centerY().equalToSuperview();
        make.left().right().equalToSuperview().inset(16);
    });
    titleLabel->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(24);
        make.left().right().equalToSuperview().inset(16);
    });
    descriptionLabel->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(titleLabel->bottomAnchor()).offset(16);
        make.left().right().equalTo(titleLabel);
    });
    continueButton->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(descriptionLabel->bottomAnchor()).offset(24);
        make.centerX().equalToSuperview();
        make.bottom().equalToSuperview().offset(-24);
    });

    // shared_from_this needs a shared owner, so setup can't run from the constructor; the view has
    // to be made with make<ReadinessTipView>(). The pointer is weak because the view's own
    // disposeBag keeps the subscription, and a strong one would make the view hold itself alive.
    const std::weak_ptr<ReadinessTipView> weak =
        std::static_pointer_cast<ReadinessTipView>(shared_from_this());
    tap(continueButton)
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->hide();
        })
        .disposed(disposeBag);
}

void ReadinessTipView::show(ReadinessTipType type) {
    AnalyticsService::shared()->track(
        AnalyticsEvent::readiness(AnalyticsReadinessEvent::readinessHelpTapped(type)));
    // The texts are in place before the fade starts, so the previous tip does not show through.
    // Each style call follows its setText. If a tip is already visible, its texts are swapped at
    // once and the alpha simply stays at 1.
    titleLabel->setText(title(type));
    setParagraphStyle(*titleLabel, TextStyle::semibold20);
    descriptionLabel->setText(description(type));
    setParagraphStyle(*descriptionLabel, TextStyle::regular17);
    fade(std::static_pointer_cast<UIView>(shared_from_this()), 1);
}

// Sends no analytics event and leaves the texts in place; the next show overwrites them.
void ReadinessTipView::hide() { fade(std::static_pointer_cast<UIView>(shared_from_this()), 0); }
