#pragma once
// The root view of the profile questions: one scrolling column of a picture, a title with a
// subtitle, the age and gender menu, a description and the Next button. It keeps Next's active
// state in step with the menu (on Cancel, Done and each gender change; typing alone changes
// nothing) and turns a Next tap into the (age, gender) pair to save. While the keyboard is up the
// column's bottom inset takes in what the keyboard and its bar cover, so the age row is scrolled
// into view above the bar. Main queue only.

#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Models/Gender.hpp"
#include "Rx/Observable.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

class OneTouchScrollView;
class UIStackView;

class HRVProfileView : public AppView {
public:
    class LogoView;
    class TitleView;
    class MenuView;
    class DescriptionView;
    class NextView;

    explicit HRVProfileView(const CGRect& frame);
    ~HRVProfileView() override;

    const std::shared_ptr<OneTouchScrollView> scrollView;
    const std::shared_ptr<UIStackView> stackView;
    const std::shared_ptr<LogoView> logoView;
    const std::shared_ptr<TitleView> titleView;
    const std::shared_ptr<MenuView> menuView;
    const std::shared_ptr<DescriptionView> descriptionView;
    const std::shared_ptr<NextView> nextView;

    // Points between the content and the top and bottom of the scroll view: 76 and 30 with a
    // notch, 60 and 15 without (the bottom one with the keyboard down).
    [[nodiscard]] CGFloat topInset() const { return topInset_; }
    [[nodiscard]] CGFloat bottomInset() const { return bottomInset_; }

    // One (age, gender) pair and completion when a gender is chosen and the age text is a
    // decimal integer (the range is not checked here); otherwise completion alone.
    [[nodiscard]] Rx::Observable<std::pair<std::int64_t, Gender>> currentProfile();

    // Next's active state (block and button) set to the menu's validity.
    void refreshNextState();

    void layoutSubviews() override;

protected:
    void setup() override;
    void setupViews() override;

private:
    void makeConstraints();
    void bindMenu();
    void bindKeyboard();
    // The bottom inset for the keyboard covering `keyboard` (screen points; none: down).
    void avoidKeyboard(const std::optional<CGRect>& keyboard);

    CGFloat topInset_ = 0;
    CGFloat bottomInset_ = 0;
};
