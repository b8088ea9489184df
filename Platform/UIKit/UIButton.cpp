/*
 * Keeps a button's content per control state and shows the current state's values in a label and
 * two image views. Content setters store a value and run updateContent, which resolves each value
 * through lookUp, fills the parts and asks for new size and layout; state and tint changes take
 * the same route. The layout pass then places the parts through the overridable rect methods.
 * Several entry points call installParts, because the parts can join the view tree only once the
 * button is owned.
 */
#include "UIKit/UIButton.hpp"

#include "Foundation/Shared.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"

#include <algorithm>

UIButton::UIButton() : UIButton(ButtonType::custom) {}

UIButton::UIButton(ButtonType type)
    : type_(type), titleLabel_(Foundation::makeShared<UILabel>()),
      imageView_(Foundation::makeShared<UIImageView>()),
      backgroundView_(Foundation::makeShared<UIImageView>()) {
    titleLabel_->setFont(UIFont::systemFont(15));
    // The parts take no touches, so a tap on the title or image reaches the button itself.
    titleLabel_->setUserInteractionEnabled(false);
    imageView_->setUserInteractionEnabled(false);
    imageView_->setContentMode(UIViewContentMode::center);
    imageView_->setHidden(true);
    backgroundView_->setUserInteractionEnabled(false);
    backgroundView_->setHidden(true);
    // No state has a colour yet, so this is white, or the tint for a system button.
    titleLabel_->setTextColor(currentTitleColor());
}

UIButton::UIButton(const CGRect& frame) : UIButton(ButtonType::custom) {
    setFrame(frame);
}

template <class F> auto UIButton::lookUp(F member) const -> decltype(member(PerState{})) {
    // Goes from most to least specific. A button both selected and highlighted tries the combined
    // state, then selected, then normal, so a selected image stays up while the button is pressed.
    const State candidates[] = {state(), isSelected() ? State::selected : State::normal,
                                State::normal};
    for (const auto candidate : candidates) {
        const auto found = perState_.find(candidate);
        if (found == perState_.end()) continue;
        // An entry exists as soon as one value is set for its state, so the others in it may be
        // empty and the search must go on: a highlighted colour alone still shows the normal
        // title. An empty string counts as a set title and ends the search.
        auto value = member(found->second);
        if (value) return value;
    }
    return {};
}

void UIButton::setTitle(std::optional<std::string> title, State state) {
    // Passing none empties this state's own title, so the lookup falls through to the next
    // candidate.
    perState_[state].title = std::move(title);
    updateContent();
}

std::optional<std::string> UIButton::title(State state) const {
    const auto found = perState_.find(state);
    return found == perState_.end() ? std::nullopt : found->second.title;
}

std::optional<std::string> UIButton::currentTitle() const {
    // Attributed titles are searched through all candidate states first, so one set for normal
    // also comes before a plain title set for highlighted.
    if (const auto attributed = currentAttributedTitle()) return attributed->string();
    return lookUp([](const PerState& s) { return s.title; });
}

void UIButton::setTitleColor(std::optional<UIColor> color, State state) {
    perState_[state].titleColor = color;
    updateContent();
}

std::optional<UIColor> UIButton::titleColor(State state) const {
    const auto found = perState_.find(state);
    return found == perState_.end() ? std::nullopt : found->second.titleColor;
}

UIColor UIButton::currentTitleColor() const {
    if (const auto color = lookUp([](const PerState& s) { return s.titleColor; })) return *color;
    if (type_ == ButtonType::system) {
        const auto tint = tintColor();
        // Dims relative to the tint's own alpha: 0.5 becomes 0.1 while pressed. A colour set for a
        // candidate state has already been returned above and is not dimmed.
        return isHighlighted() ? tint.withAlphaComponent(tint.alpha() * 0.2) : tint;
    }
    return {1, 1, 1, 1};
}

void UIButton::setAttributedTitle(std::shared_ptr<NSAttributedString> title, State state) {
    perState_[state].attributedTitle = std::move(title);
    updateContent();
}

std::shared_ptr<NSAttributedString> UIButton::attributedTitle(State state) const {
    const auto found = perState_.find(state);
    return found == perState_.end() ? nullptr : found->second.attributedTitle;
}

std::shared_ptr<NSAttributedString> UIButton::currentAttributedTitle() const {
    return lookUp([](const PerState& s) { return s.attributedTitle; });
}

void UIButton::setImage(std::shared_ptr<UIImage> image, State state) {
    perState_[state].image = std::move(image);
    updateContent();
}

std::shared_ptr<UIImage> UIButton::image(State state) const {
    const auto found = perState_.find(state);
    return found == perState_.end() ? nullptr : found->second.image;
}

std::shared_ptr<UIImage> UIButton::currentImage() const {
    return lookUp([](const PerState& s) { return s.image; });
}

void UIButton::setBackgroundImage(std::shared_ptr<UIImage> image, State state) {
    perState_[state].background = std::move(image);
    updateContent();
}

std::shared_ptr<UIImage> UIButton::backgroundImage(State state) const {
    const auto found = perState_.find(state);
    return found == perState_.end() ? nullptr : found->second.background;
}

std::shared_ptr<UIImage> UIButton::currentBackgroundImage() const {
    return lookUp([](const PerState& s) { return s.background; });
}

const std::shared_ptr<UILabel>& UIButton::titleLabel() {
    // Joins the label to the button first, so that a caller can constrain the one against the
    // other.
    installParts();
    return titleLabel_;
}

const std::shared_ptr<UIImageView>& UIButton::imageView() {
    installParts();
    return imageView_;
}

void UIButton::setContentEdgeInsets(const UIEdgeInsets& insets) {
    contentInsets_ = insets;
    invalidateIntrinsicContentSize();
    setNeedsLayout();
}

void UIButton::setTitleEdgeInsets(const UIEdgeInsets& insets) {
    titleInsets_ = insets;
    // The title and image insets only shift their parts and do not enter the intrinsic size, so a
    // new layout is enough.
    setNeedsLayout();
}

void UIButton::setImageEdgeInsets(const UIEdgeInsets& insets) {
    imageInsets_ = insets;
    setNeedsLayout();
}

void UIButton::stateDidChange() {
    updateContent();
}

void UIButton::tintColorDidChange() {
    updateContent();
}

void UIButton::didMoveToSuperview() {
    UIControl::didMoveToSuperview();
    installParts();
}

void UIButton::installParts() {
    // During construction no shared pointer owns the button yet, so the weak pointer is empty.
    // Returning with the flag still false lets a later call try again.
    if (partsInstalled_ || !weak_from_this().lock()) return;
    // Set before the subviews are added, so a call arriving while they are being added does not
    // add them twice.
    partsInstalled_ = true;
    // Index 0 puts the background below the other parts; the title is added last and lies above
    // the image.
    insertSubview(backgroundView_, 0);
    addSubview(imageView_);
    addSubview(titleLabel_);
}

void UIButton::updateContent() {
    installParts();
    // Only a changed text is put into the label, so styling applied to the label's own text
    // survives state changes that keep the title.
    if (const auto attributed = currentAttributedTitle()) {
        // The per-state title colour is not applied in this branch; only the plain title below
        // uses it.
        if (titleLabel_->attributedText() != attributed) titleLabel_->setAttributedText(attributed);
    } else {
        // With no title in any candidate state the label is cleared, so the previous state's text
        // does not linger.
        const auto text = lookUp([](const PerState& s) { return s.title; }).value_or("");
        if (titleLabel_->text() != text) titleLabel_->setText(text);
        const auto color = currentTitleColor();
        if (!(titleLabel_->textColor() == color)) titleLabel_->setTextColor(color);
    }
    const auto image = currentImage();
    imageView_->setImage(image);
    imageView_->setHidden(!image);
    const auto background = currentBackgroundImage();
    backgroundView_->setImage(background);
    backgroundView_->setHidden(!background);
    invalidateIntrinsicContentSize();
    setNeedsLayout();
}

CGSize UIButton::titleSize() const {
    // An empty title takes no room, whatever size the label would report.
    if (titleLabel_->text().empty()) return {};
    return titleLabel_->intrinsicContentSize();
}

CGSize UIButton::imageSize() const {
    const auto image = currentImage();
    return image ? image->size() : CGSize{};
}

bool UIButton::isTitleLaidOutByConstraints() const {
    return titleLabel_->superview() && !titleLabel_->translatesAutoresizingMaskIntoConstraints();
}

CGSize UIButton::intrinsicContentSize() const {
    // A title label held by constraints sizes the button through them.
    if (isTitleLaidOutByConstraints()) return {UIViewNoIntrinsicMetric, UIViewNoIntrinsicMetric};
    const auto title = titleSize();
    const auto image = imageSize();
    // A 20 by 20 image, a 50 by 18 title and insets of 10 at the sides and 5 above and below give
    // 90 by 30.
    return {image.width + title.width + contentInsets_.horizontal(),
            std::max(image.height, title.height) + contentInsets_.vertical()};
}

CGSize UIButton::sizeThatFits(const CGSize&) const {
    return intrinsicContentSize();
}

CGRect UIButton::contentRect(const CGRect& forBounds) const {
    return UIEdgeInsetsInsetRect(forBounds, contentInsets_);
}

CGRect UIButton::titleRect(const CGRect& forContentRect) const {
    // Title and image rects come from the same calculation, so they fit each other; a subclass
    // that overrides one leaves the other unchanged.
    return sideBySide(forContentRect).title;
}

CGRect UIButton::imageRect(const CGRect& forContentRect) const {
    return sideBySide(forContentRect).image;
}

UIButton::PartRects UIButton::sideBySide(const CGRect& area) const {
    const auto image = imageSize();
    auto title = titleSize();
    // The image keeps its width and the title gives way: in an area 100 wide, a 30 wide image cuts
    // a 90 wide title to 70. The inner maximum keeps the width from going negative when the image
    // is wider than the area.
    title.width = std::min(title.width, std::max<CGFloat>(0, area.width() - image.width));
    const auto total = image.width + title.width;

    using H = UIControlContentHorizontalAlignment;
    CGFloat x = area.minX() + (area.width() - total) / 2;
    switch (contentHorizontalAlignment()) {
    case H::left:
    case H::leading:
        x = area.minX();
        break;
    case H::right:
    case H::trailing:
        x = area.maxX() - total;
        break;
    case H::fill:
        x = area.minX();
        // Fill gives the title all the width the image leaves, so it may also grow beyond its
        // natural width.
        title.width = std::max<CGFloat>(0, area.width() - image.width);
        break;
    case H::center:
        break;
    }
    auto y = [&](CGFloat height) {
        using V = UIControlContentVerticalAlignment;
        switch (contentVerticalAlignment()) {
        case V::top:
        // Vertical fill only aligns to the top; heights are not stretched.
        case V::fill:
            return area.minY();
        case V::bottom:
            return area.maxY() - height;
        case V::center:
            break;
        }
        return area.minY() + (area.height() - height) / 2;
    };
    auto shifted = [](CGRect rect, const UIEdgeInsets& insets) {
        // Insets move a part by half their difference and never resize it: left 10 with right 0
        // shifts it by 5, and equal insets cancel out.
        return rect.offsetBy((insets.left - insets.right) / 2, (insets.top - insets.bottom) / 2);
    };
    return {shifted(CGRect{x, y(image.height), image.width, image.height}, imageInsets_),
            shifted(CGRect{x + image.width, y(title.height), title.width, title.height},
                    titleInsets_)};
}

void UIButton::layoutSubviews() {
    UIControl::layoutSubviews();
    installParts();
    const auto area = contentRect(bounds());
    imageView_->setFrame(imageRect(area));
    if (!isTitleLaidOutByConstraints()) titleLabel_->setFrame(titleRect(area));
    // The background covers the whole bounds, ignoring the content insets.
    backgroundView_->setFrame(bounds());
}
