#pragma once
// A title label and a description label in a stack view, the stack pinned inside the view by a
// content alignment with insets, the two labels ordered and laid along an axis by the title's
// location. The labels are styled by the screens. Made with make<TitleDescriptionView>(); main
// queue only.
//
// Pinning, with t, l, b, r the insets (= equal, >= at least, <= at most, against the view's same
// edge; offsets +t, +l, -r, -b):
//   edges        top = , left = , right = , bottom =
//   top          top = , left >=, right <=, bottom <=, centre x =
//   topLeft      top = , left = , right <=, bottom <=
//   topRight     top = , left >=, right = , bottom <=
//   bottom       top >=, left >=, right <=, bottom = , centre x =
//   bottomLeft   top >=, left = , right <=, bottom =
//   bottomRight  top >=, left >=, right = , bottom =
//   left         top >=, left = , right <=, bottom <=, centre y =
//   right        top >=, left >=, right = , bottom <=, centre y =
//   center       top >=, left >=, right <=, bottom <=, centre = (no offset)

#include "Foundation/Shared.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIStackView.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"

#include <memory>
#include <optional>
#include <string>

// The pinning cases shared by the toolkit's stacked views.
enum class StackContentAlignment {
    edges,
    top,
    topLeft,
    topRight,
    bottom,
    bottomLeft,
    bottomRight,
    left,
    right,
    center
};

// Where the first part (title or image) sits against the second.
enum class StackPartLocation { top, left, right, bottom };

// Remakes `stack`'s constraints against its superview for `alignment` and `insets`.
void pinStack(UIStackView& stack, StackContentAlignment alignment, const UIEdgeInsets& insets);
// Sets the axis and puts `first` and `second` in the order `location` gives.
void arrangeStack(UIStackView& stack, StackPartLocation location,
                  const std::shared_ptr<UIView>& first, const std::shared_ptr<UIView>& second);

class TitleDescriptionView : public AppSubView {
public:
    using ContentAlignment = StackContentAlignment;
    using TitleLocation = StackPartLocation;

    TitleDescriptionView();
    explicit TitleDescriptionView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "TitleDescriptionView"; }

    [[nodiscard]] UIEdgeInsets contentInsets() const { return contentInsets_; }
    void setContentInsets(const UIEdgeInsets& insets);
    [[nodiscard]] ContentAlignment contentAlignment() const { return contentAlignment_; }
    void setContentAlignment(ContentAlignment alignment);
    [[nodiscard]] TitleLocation titleLocation() const { return titleLocation_; }
    void setTitleLocation(TitleLocation location);
    [[nodiscard]] UIStackView::Alignment stackAlignment() const { return stackAlignment_; }
    void setStackAlignment(UIStackView::Alignment alignment);

    void updateAlignment();
    void updateTitleLocation();

    // A rounded numbered badge: red ("secondary_red") with a white number in semibold 15 when
    // done, else light gray ("secondary_bg_gray") with the number in "primary_medium_gray" in
    // regular 15; the description hidden.
    [[nodiscard]] static std::shared_ptr<TitleDescriptionView> makeMeasurementBadge(int number,
                                                                                    bool isDone);
    // A row of the questionnaire result's influencing factors: the category's title (in
    // "primary_medium_gray") beside the value (in the category's colour for that level text, else
    // the label's own colour, right-aligned), both at most two lines in semibold 17, spaced 8
    // apart and filling the view. `category` gives title() and levelColors() (level text to
    // colour).
    template <class Category>
    [[nodiscard]] static std::shared_ptr<TitleDescriptionView>
    makeFactorRow(const Category& category, const std::string& value) {
        const auto colors = category.levelColors();
        const auto found = colors.find(value);
        return makeFactorRow(category.title(), value,
                             found == colors.end() ? std::nullopt
                                                   : std::optional<UIColor>(found->second));
    }

    const std::shared_ptr<UIStackView> stackView = Foundation::makeShared<UIStackView>();
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> descriptionLabel = Foundation::makeShared<UILabel>();

protected:
    void setup() override;

private:
    [[nodiscard]] static std::shared_ptr<TitleDescriptionView>
    makeFactorRow(const std::string& title, const std::string& value,
                  std::optional<UIColor> valueColor);

    UIEdgeInsets contentInsets_;
    ContentAlignment contentAlignment_ = ContentAlignment::center;
    TitleLocation titleLocation_ = TitleLocation::left;
    UIStackView::Alignment stackAlignment_ = UIStackView::Alignment::leading;
};
