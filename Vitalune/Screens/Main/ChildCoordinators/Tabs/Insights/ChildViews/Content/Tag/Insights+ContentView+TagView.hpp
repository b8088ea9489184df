#pragma once
// One tag's stories in the insights tab: a two-column grid of story cards, or an empty view with
// a button back to every story. A tapped card is tracked and raises the request of what its item
// opens. Main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Reusable/OneTouchCollectionView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Insights/ChildViews/Content/Insights+StoryCard.hpp"

#include "Rx/BehaviorRelay.hpp"
#include "UIKit/UIButton.hpp"

#include <memory>
#include <vector>

namespace InsightsView::ContentViewParts {

class TagView : public AppSubView, public StoryRequests {
public:
    class Cell : public StoryCardCell {
    public:
        Cell();
        [[nodiscard]] std::string className() const override { return "Cell"; }
    };

    class EmptyView : public AppSubView {
    public:
        [[nodiscard]] std::string className() const override { return "InsightsTagEmptyView"; }
        const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
        const std::shared_ptr<UILabel> descriptionLabel = Foundation::makeShared<UILabel>();
        const std::shared_ptr<UIButton> openAllTagsButton =
            Foundation::makeShared<UIButton>(UIButton::ButtonType::system);

        // The title's offset from the centre: -70 on compact and 4.7-inch phones, else -80.
        [[nodiscard]] static CGFloat titleOffset();
        // The words of an empty tag ("Nothing here yet", "Show all stories"), or with
        // `noStories` those of a tab that has no story at all yet, whose button asks again.
        void showNoStories(bool noStories);

    protected:
        void setupViews() override;
        void setup() override;
    };

    TagView();
    [[nodiscard]] std::string className() const override { return "InsightsTagView"; }

    // Made on first use.
    [[nodiscard]] const std::shared_ptr<OneTouchCollectionView>& collectionView();
    const std::shared_ptr<EmptyView> emptyView;
    Rx::BehaviorRelay<std::vector<InstaStory>> itemsSubject{std::vector<InstaStory>{}};

    // Shows `stories` from the top, or the empty view for none.
    void configure(const std::vector<InstaStory>& stories);

protected:
    void setupViews() override;
    void setup() override;

private:
    struct Source;
    std::shared_ptr<Source> source_;
    std::shared_ptr<OneTouchCollectionView> collectionView_;
};

} // namespace InsightsView::ContentViewParts
