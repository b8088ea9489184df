#pragma once
// The category rows of the insights tab: a vertical list of rows, each the category's title over
// a sideways strip of story cards. A tapped card is tracked and raises the request of what its
// item opens. Rows are rebuilt by update(_:), which also returns the list to its first-drawn top.
// Main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Reusable/OneTouchCollectionView.hpp"
#include "Vitalune/Reusable/OneTouchScrollView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Insights/ChildViews/Content/Insights+StoryCard.hpp"

#include "Rx/BehaviorRelay.hpp"
#include "UIKit/UIStackView.hpp"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace InsightsView::ContentViewParts {

class CategoryView : public AppSubView, public StoryRequests {
public:
    // One category's row.
    class ItemView : public AppSubView {
    public:
        class Cell : public StoryCardCell {
        public:
            Cell();
            [[nodiscard]] std::string className() const override { return "Cell"; }
        };

        ItemView(const InstaCategory& category, std::vector<InstaStory> stories);
        [[nodiscard]] std::string className() const override { return "InsightsCategoryItemView"; }

        const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
        // Made on first use.
        [[nodiscard]] const std::shared_ptr<OneTouchCollectionView>& collectionView();
        Rx::BehaviorRelay<std::vector<InstaStory>> itemsSubject{std::vector<InstaStory>{}};
        // (position, the row's stories) for each tapped card, after it was tracked.
        Rx::PublishSubject<std::pair<int, std::vector<InstaStory>>> openStory;

    protected:
        void setupViews() override;
        void setup() override;

    private:
        struct Source;
        std::shared_ptr<Source> source_;
        std::shared_ptr<OneTouchCollectionView> collectionView_;
    };

    CategoryView();
    [[nodiscard]] std::string className() const override { return "InsightsCategoryView"; }

    const std::shared_ptr<OneTouchScrollView> scrollView =
        Foundation::makeShared<OneTouchScrollView>();
    const std::shared_ptr<UIStackView> stackView = Foundation::makeShared<UIStackView>();
    // The scroll view's vertical offset at the first drawing.
    std::optional<CGFloat> defaultOffset;

    // Replaces every row; the rows of the previous list end their subscriptions with them.
    void update(const std::vector<std::pair<InstaCategory, std::vector<InstaStory>>>& rows);
    void draw(const CGRect& rect) override;
    void layoutSubviews() override;

protected:
    void setupViews() override;
    void setup() override;

private:
    Rx::DisposeBag rowsDisposeBag_;
};

} // namespace InsightsView::ContentViewParts
