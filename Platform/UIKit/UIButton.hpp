#pragma once
// A button: a control with a title label and an image view whose title, title colour, attributed
// title, image and background image are set per control state. The current state's values are
// shown (falling back to the normal state's), and the label and image are laid out side by side
// inside the content insets, as the control's content alignment says. The intrinsic size is the
// image and title sizes plus the insets. Main queue only.
//
// The label and image view are made with the button and join its view tree as soon as the button
// is owned (they cannot be subviews of an object that is still being built). A title label given
// constraints of its own (pinned to the button's edges, say, so that a long title wraps) is left
// where they put it, and the button then has no intrinsic size.

#include "UIKit/NSAttributedString.hpp"
#include "UIKit/UIControl.hpp"
#include "UIKit/UIImage.hpp"

#include <map>
#include <memory>
#include <optional>
#include <string>

class UIImageView;
class UILabel;

class UIButton : public UIControl {
public:
    enum class ButtonType { custom, system };

    UIButton();
    explicit UIButton(ButtonType type);
    explicit UIButton(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "UIButton"; }
    [[nodiscard]] ButtonType buttonType() const { return type_; }

    void setTitle(std::optional<std::string> title, State state = State::normal);
    [[nodiscard]] std::optional<std::string> title(State state) const;
    [[nodiscard]] std::optional<std::string> currentTitle() const;
    // Null: the state's own colour is removed (it falls back to the normal state's).
    void setTitleColor(std::optional<UIColor> color, State state = State::normal);
    [[nodiscard]] std::optional<UIColor> titleColor(State state) const;
    // White for custom buttons and the tint colour for system ones, unless set.
    [[nodiscard]] UIColor currentTitleColor() const;
    // An attributed title takes the place of the plain title of its state.
    void setAttributedTitle(std::shared_ptr<NSAttributedString> title, State state = State::normal);
    [[nodiscard]] std::shared_ptr<NSAttributedString> attributedTitle(State state) const;
    [[nodiscard]] std::shared_ptr<NSAttributedString> currentAttributedTitle() const;
    void setImage(std::shared_ptr<UIImage> image, State state = State::normal);
    [[nodiscard]] std::shared_ptr<UIImage> image(State state) const;
    [[nodiscard]] std::shared_ptr<UIImage> currentImage() const;
    void setBackgroundImage(std::shared_ptr<UIImage> image, State state = State::normal);
    [[nodiscard]] std::shared_ptr<UIImage> backgroundImage(State state) const;
    [[nodiscard]] std::shared_ptr<UIImage> currentBackgroundImage() const;

    [[nodiscard]] const std::shared_ptr<UILabel>& titleLabel();
    [[nodiscard]] const std::shared_ptr<UIImageView>& imageView();

    [[nodiscard]] UIEdgeInsets contentEdgeInsets() const { return contentInsets_; }
    void setContentEdgeInsets(const UIEdgeInsets& insets);
    [[nodiscard]] UIEdgeInsets titleEdgeInsets() const { return titleInsets_; }
    void setTitleEdgeInsets(const UIEdgeInsets& insets);
    [[nodiscard]] UIEdgeInsets imageEdgeInsets() const { return imageInsets_; }
    void setImageEdgeInsets(const UIEdgeInsets& insets);
    [[nodiscard]] bool adjustsImageWhenHighlighted() const { return adjustsWhenHighlighted_; }
    void setAdjustsImageWhenHighlighted(bool adjusts) { adjustsWhenHighlighted_ = adjusts; }
    [[nodiscard]] bool adjustsImageWhenDisabled() const { return adjustsWhenDisabled_; }
    void setAdjustsImageWhenDisabled(bool adjusts) { adjustsWhenDisabled_ = adjusts; }

    // Where layout puts the content (the bounds less the content insets), and the title and the
    // image inside it (side by side, image first, by the content alignments). A subclass may
    // place them its own way.
    [[nodiscard]] virtual CGRect contentRect(const CGRect& forBounds) const;
    [[nodiscard]] virtual CGRect titleRect(const CGRect& forContentRect) const;
    [[nodiscard]] virtual CGRect imageRect(const CGRect& forContentRect) const;

    [[nodiscard]] CGSize intrinsicContentSize() const override;
    [[nodiscard]] CGSize sizeThatFits(const CGSize& size) const override;
    void layoutSubviews() override;
    void didMoveToSuperview() override;
    void tintColorDidChange() override;

protected:
    void stateDidChange() override;

private:
    [[nodiscard]] bool isTitleLaidOutByConstraints() const;
    struct PerState {
        std::optional<std::string> title;
        std::optional<UIColor> titleColor;
        std::shared_ptr<NSAttributedString> attributedTitle;
        std::shared_ptr<UIImage> image;
        std::shared_ptr<UIImage> background;
    };
    // The value for the current state, else for selected (when selected), else for normal.
    template <class F> [[nodiscard]] auto lookUp(F member) const -> decltype(member(PerState{}));
    [[nodiscard]] CGSize titleSize() const;
    [[nodiscard]] CGSize imageSize() const;
    struct PartRects {
        CGRect image;
        CGRect title;
    };
    [[nodiscard]] PartRects sideBySide(const CGRect& area) const;
    // Shows the current state's values and joins the parts to the tree when possible.
    void updateContent();
    void installParts();

    ButtonType type_ = ButtonType::custom;
    std::map<State, PerState> perState_;
    std::shared_ptr<UILabel> titleLabel_;
    std::shared_ptr<UIImageView> imageView_;
    std::shared_ptr<UIImageView> backgroundView_;
    UIEdgeInsets contentInsets_;
    UIEdgeInsets titleInsets_;
    UIEdgeInsets imageInsets_;
    bool adjustsWhenHighlighted_ = true;
    bool adjustsWhenDisabled_ = true;
    bool partsInstalled_ = false;
};
