#include "Vitalune/Screens/Entry/Onboarding/PersonalizationBlockCoordinator/Subviews/SymptomCheckItemView.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Screens/Shared/EntryStyle.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"

#include <algorithm>

SymptomCheckItemView::SymptomCheckItemView(Element element, Style style)
    : iconImageView(Foundation::makeShared<UIImageView>(UIImage::named(style.offImage))),
      titleLabel(Foundation::makeShared<UILabel>()),
      divider(style.height ? Foundation::makeShared<UIView>() : nullptr),
      button(Foundation::makeShared<UIButton>()), element(element), style_(std::move(style)) {}

void SymptomCheckItemView::setupViews() {
    titleLabel->setTextColor(EntryStyle::color("primary_medium_black"));
    titleLabel->setFont(EntryStyle::font("SFProDisplay-Semibold", style_.titleSize));
    titleLabel->setAdjustsFontSizeToFitWidth(true);
    titleLabel->setMinimumScaleFactor(0.5);
    titleLabel->setText(localized(titleKey(element)));
    addSubview(iconImageView);
    addSubview(titleLabel);
    if (divider) {
        divider->setBackgroundColor(EntryStyle::color("secondary_light_gray"));
        divider->setHidden(element == Element::none);
        addSubview(divider);
    }
    addSubview(button);
}

void SymptomCheckItemView::setup() {
    AppView::setup();
    layoutRow();
    const auto weak =
        std::weak_ptr<SymptomCheckItemView>(std::static_pointer_cast<SymptomCheckItemView>(
            shared_from_this()));
    tap(std::static_pointer_cast<UIControl>(button))
        .subscribe([weak](const std::monostate&) {
            const auto self = weak.lock();
            if (!self) return;
            self->setSelected(!self->selected_);
            self->stateSubject.onNext({self->selected_, self->element});
        })
        .disposed(disposeBag);
}

void SymptomCheckItemView::layoutRow() {
    const auto icon = iconImageView;
    const auto title = titleLabel;
    const CGFloat iconLeft = style_.iconLeft;
    if (const auto height = style_.height) {
        UIView::makeConstraints([h = *height](ConstraintMaker& make) { make.height().equalTo(h); });
        icon->makeConstraints([iconLeft](ConstraintMaker& make) {
            make.size().equalTo(CGSize{24, 24});
            make.left().equalToSuperview().offset(iconLeft);
            make.centerY().equalToSuperview();
        });
        title->makeConstraints([icon](ConstraintMaker& make) {
            make.top().bottom().equalToSuperview().inset(4);
            make.left().equalTo(icon->rightAnchor()).offset(10);
            make.right().equalToSuperview();
        });
        divider->makeConstraints([](ConstraintMaker& make) {
            make.left().right().bottom().equalToSuperview();
            make.height().equalTo(1);
        });
    } else {
        icon->makeConstraints([iconLeft, title](ConstraintMaker& make) {
            make.size().equalTo(CGSize{24, 24});
            make.left().equalToSuperview().offset(iconLeft);
            make.centerY().equalTo(title->centerYAnchor());
        });
        title->makeConstraints([icon](ConstraintMaker& make) {
            make.top().bottom().equalToSuperview();
            make.left().equalTo(icon->rightAnchor()).offset(10);
            make.right().equalToSuperview();
        });
    }
    button->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
}

void SymptomCheckItemView::setSelected(bool selected) {
    selected_ = selected;
    iconImageView->setImage(UIImage::named(selected ? style_.onImage : style_.offImage));
}

void applySymptomChoice(std::vector<std::string>& list, bool selected, SymptomElement element,
                        const std::vector<std::shared_ptr<SymptomCheckItemView>>& items) {
    const std::string raw(rawValue(element));
    if (!selected) {
        if (const auto at = std::ranges::find(list, raw); at != list.end()) list.erase(at);
        return;
    }
    const bool none = element == SymptomElement::none;
    if (none) {
        list.clear();
    } else if (const auto at = std::ranges::find(list, rawValue(SymptomElement::none));
               at != list.end()) {
        list.erase(at);
    }
    for (const auto& item : items) {
        const bool other = item->element != SymptomElement::none;
        if (none ? other : !other) item->setSelected(false);
    }
    list.push_back(raw);
}
