#pragma once
// The strip of topic chips at the top of the insights tab: one chip per tag, exactly one
// selected. A tap selects the chip, scrolls it into view, tells the delegate the tag and tracks
// "Insights_insta_tag_tapped"; the header filters nothing itself. Made once by the content view,
// which is its delegate; main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Models/Insights/InstaCategory.hpp"
#include "Vitalune/Reusable/OneTouchScrollView.hpp"

#include "UIKit/UIButton.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIStackView.hpp"

#include <memory>
#include <vector>

namespace InsightsView {

class InsightsContentHeaderViewDelegate;

namespace ContentViewParts {

class HeaderView : public AppSubView {
public:
    // One chip; takes no touches while selected.
    class TagView : public AppSubView {
    public:
        explicit TagView(InstaTag topicTag);
        [[nodiscard]] std::string className() const override { return "InsightsTagView"; }

        bool isSelected = false;
        const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
        const std::shared_ptr<UIImageView> iconView = Foundation::makeShared<UIImageView>();
        const InstaTag topicTag;
        const std::shared_ptr<UIButton> button =
            Foundation::makeShared<UIButton>(UIButton::ButtonType::custom);

        // Colours, icon and touches by `isSelected`.
        void updateAppearance();

    protected:
        void setupViews() override;
        void setup() override;
    };

    [[nodiscard]] std::string className() const override { return "InsightsHeaderView"; }

    std::weak_ptr<InsightsContentHeaderViewDelegate> delegate;
    const std::shared_ptr<OneTouchScrollView> scrollView =
        Foundation::makeShared<OneTouchScrollView>();
    const std::shared_ptr<UIStackView> stackView = Foundation::makeShared<UIStackView>();
    const std::shared_ptr<UIImageView> separatorImageView = Foundation::makeShared<UIImageView>();

    // Appends one chip per tag (the buttons identified "insights.tag.<id>") and selects the first
    // without an event. Called once.
    void configure(const std::vector<InstaTag>& tags);
    // Back to the first chip: selected, scrolled into view and tracked; the delegate is not told.
    void selectFirstTag();
    // A chip's tap.
    void select(const std::shared_ptr<TagView>& tag);
    [[nodiscard]] std::vector<std::shared_ptr<TagView>> chips() const;
    void layoutSubviews() override;

protected:
    void setupViews() override;
    void setup() override;

private:
    void scrollIntoView(const TagView& chip);
};

} // namespace ContentViewParts

class InsightsContentHeaderViewDelegate {
public:
    virtual ~InsightsContentHeaderViewDelegate() = default;
    virtual void headerView(ContentViewParts::HeaderView& header, const InstaTag& tag) = 0;
};

} // namespace InsightsView
