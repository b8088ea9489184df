#pragma once
// The two list cards of the result page: the key risk factors (grey boxes with red headings,
// 5.3 apart) and the advice (grey boxes with green headings, 11.5 apart, each body folded to five
// lines under "share_more" when it needs six or more; a tap on such a box unfolds and folds it).
// The result page fills their stacks. Main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"

#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIStackView.hpp"

#include <memory>
#include <string>
#include <string_view>

namespace HeartRiskTest {

// The white card with an icon, an upper-cased heading, a line and a stack of items.
class ListCardView : public AppSubView {
public:
    ListCardView(std::string_view iconName, std::string_view headingKey, CGFloat spacing,
                 CGFloat bottomGap);

    const std::shared_ptr<UIView> contentView = Foundation::makeShared<UIView>();
    const std::shared_ptr<UIImageView> iconImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIImageView> separatorImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UIView> containerView = Foundation::makeShared<UIView>();
    const std::shared_ptr<UIStackView> stackView = Foundation::makeShared<UIStackView>();

protected:
    void setup() override;

private:
    CGFloat bottomGap_;
};

class KeyRiskFactorView : public ListCardView {
public:
    KeyRiskFactorView();

    class ItemView : public AppSubView {
    public:
        ItemView(std::string title, std::string description);
        const std::shared_ptr<UIView> contentView = Foundation::makeShared<UIView>();
        const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
        const std::shared_ptr<UILabel> descriptionLabel = Foundation::makeShared<UILabel>();

    protected:
        void setup() override;
    };
};

class TakeActionView : public ListCardView {
public:
    TakeActionView();

    class ItemView : public AppSubView {
    public:
        // Lines of a folded body.
        static constexpr int foldedLines = 5;

        ItemView(std::string title, std::string description);
        const std::shared_ptr<UIView> contentView = Foundation::makeShared<UIView>();
        const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
        const std::shared_ptr<UILabel> descriptionLabel = Foundation::makeShared<UILabel>();
        const std::shared_ptr<UILabel> checkDescriptionLabel = Foundation::makeShared<UILabel>();
        const std::shared_ptr<UILabel> moreLabel = Foundation::makeShared<UILabel>();

        void toggleDescription();
        // Decides, from the lines the whole body needs, whether "share_more" shows and the item
        // takes taps.
        void draw(const CGRect& rect) override;
        void layoutSubviews() override;

    protected:
        void setup() override;

    private:
        CGFloat measuredWidth_ = -1;
    };
};

} // namespace HeartRiskTest
