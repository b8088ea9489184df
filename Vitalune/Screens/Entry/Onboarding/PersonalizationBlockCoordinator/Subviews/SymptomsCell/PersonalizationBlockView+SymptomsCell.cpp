#include "Vitalune/Screens/Entry/Onboarding/PersonalizationBlockCoordinator/Subviews/SymptomsCell/PersonalizationBlockView+SymptomsCell.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Screens/Shared/EntryStyle.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIScrollView.hpp"
#include "UIKit/UIStackView.hpp"

PersonalizationBlockViewSymptomsCell::PersonalizationBlockViewSymptomsCell()
    : PersonalizationBlockViewSymptomsCell(CGRect::zero()) {}

PersonalizationBlockViewSymptomsCell::PersonalizationBlockViewSymptomsCell(const CGRect& frame)
    : UICollectionViewCell(frame), titleLabel(Foundation::makeShared<UILabel>()),
      scrollView(Foundation::makeShared<UIScrollView>()),
      containerView(Foundation::makeShared<UIView>()),
      stackView(Foundation::makeShared<UIStackView>()),
      headerLabel(Foundation::makeShared<UILabel>()) {
    titleLabel->setTextColor(EntryStyle::color("primary_medium_black"));
    titleLabel->setFont(EntryStyle::font("SFProDisplay-Bold", 28));
    titleLabel->setNumberOfLines(0);
    scrollView->setScrollEnabled(true);
    scrollView->setShowsHorizontalScrollIndicator(false);
    scrollView->setShowsVerticalScrollIndicator(false);
    scrollView->setContentInsetAdjustmentBehavior(UIScrollViewContentInsetAdjustmentBehavior::never);
    containerView->setBackgroundColor(UIColor::clearColor());
    stackView->setAxis(UILayoutConstraintAxis::vertical);
    headerLabel->setText(localized("new_personalization_block_sympt_header_title"));
    headerLabel->setTextColor(EntryStyle::color("primary_medium_black"));
    headerLabel->setFont(EntryStyle::font("SFProDisplay-Semibold", 17));
    disposeBag.emplace();
    setBackgroundColor(UIColor::clearColor());
    layer()->setMasksToBounds(true);
}

std::shared_ptr<SymptomCheckItemView>
PersonalizationBlockViewSymptomsCell::itemView(SymptomElement element) const {
    for (const auto& item : items_)
        if (item->element == element) return item;
    return nullptr;
}

void PersonalizationBlockViewSymptomsCell::willMoveToSuperview(UIView* newSuperview) {
    UICollectionViewCell::willMoveToSuperview(newSuperview);
    if (newSuperview && !built_) build();
}

void PersonalizationBlockViewSymptomsCell::build() {
    built_ = true;
    items_.push_back(make<ItemView>(SymptomElement::none));
    for (const auto element : allSymptomElements)
        if (element != SymptomElement::none) items_.push_back(make<ItemView>(element));
    addSubview(titleLabel);
    addSubview(scrollView);
    scrollView->addSubview(containerView);
    containerView->addSubview(stackView);
    stackView->addArrangedSubview(items_.front());
    stackView->addArrangedSubview(headerLabel);
    for (std::size_t i = 1; i < items_.size(); ++i) stackView->addArrangedSubview(items_[i]);
    layoutIfNeeded();

    titleLabel->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview();
        make.left().right().equalToSuperview().inset(32);
    });
    const auto title = titleLabel;
    scrollView->makeConstraints([title](ConstraintMaker& make) {
        make.top().equalTo(title->bottomAnchor()).offset(8);
        make.left().right().bottom().equalToSuperview();
    });
    const auto scroll = scrollView;
    // The container sets the scroll view's content size (layoutSubviews), so it is pinned at
    // its top and sides only and grows past the scroll view's height when the rows need it.
    containerView->makeConstraints([scroll](ConstraintMaker& make) {
        make.top().left().equalToSuperview();
        make.width().equalTo(scroll);
        make.height().greaterThanOrEqualTo(scroll);
        make.height().equalTo(scroll).priority(250);
    });
    stackView->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview();
        make.bottom().equalToSuperview().offset(-32);
        make.left().right().equalToSuperview().inset(32);
    });
    headerLabel->makeConstraints([](ConstraintMaker& make) { make.height().equalTo(60); });

    std::vector<Rx::Observable<std::pair<bool, SymptomElement>>> states;
    for (const auto& item : items_) states.push_back(item->stateSubject.asObservable());
    const auto weak = std::weak_ptr<PersonalizationBlockViewSymptomsCell>(
        std::static_pointer_cast<PersonalizationBlockViewSymptomsCell>(shared_from_this()));
    Rx::Observable<std::pair<bool, SymptomElement>>::merge(states)
        .subscribe([weak](const std::pair<bool, SymptomElement>& state) {
            if (const auto self = weak.lock()) self->choose(state.first, state.second);
        })
        .disposed(*disposeBag);
}

void PersonalizationBlockViewSymptomsCell::layoutSubviews() {
    UICollectionViewCell::layoutSubviews();
    scrollView->setContentSize(containerView->frame().size);
}

void PersonalizationBlockViewSymptomsCell::choose(bool selected, SymptomElement element) {
    applySymptomChoice(list, selected, element, items_);
    selectedSymptoms.accept(list);
}
