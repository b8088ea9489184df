#pragma once
// The horizontal row of story cards that the dashboard's personalised-insights panel and the
// result screen's recommended stories show: one card per (label, story) pair, six shimmering
// placeholders while there are none. A tap on a card is tracked with the row's spot and, by what
// the story opens, asks the owner to open the story explorer at that card or an article. The owner
// assigns `items` and reloads `collectionView()`. Made with make<InsightsCollectionView>(spot);
// main queue only.

#include "Foundation/Shared.hpp"
#include "Rx/DisposeBag.hpp"
#include "Rx/PublishSubject.hpp"
#include "UIKit/UICollectionReusableView.hpp"
#include "UIKit/UILabel.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Models/Insights/InstaStory.hpp"
#include "Vitalune/Reusable/NukeImageView.hpp"
#include "Vitalune/Reusable/OneTouchCollectionView.hpp"
#include "Vitalune/Reusable/PlaceholderShimmerView.hpp"
#include "Vitalune/Reusable/TitleDescriptionView.hpp"
#include "Vitalune/Services/Analytics/AnalyticsContentEvents.hpp"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace DashboardView::PersonalizedInsights {

class InsightsCollectionView : public AppSubView {
public:
    class Cell;
    // A card: its optional reason badge and its story.
    using Item = std::pair<std::optional<std::string>, InstaStory>;

    explicit InsightsCollectionView(AnalyticsInsightsEvent::OpenSpot spot);
    ~InsightsCollectionView() override;

    [[nodiscard]] std::string className() const override { return "InsightsCollectionView"; }

    // The analytics type text of a story's kind ("story", "article", ...).
    [[nodiscard]] static std::string typeText(InstaStory::Item::ActionKind kind);

    // Made on first use.
    [[nodiscard]] const std::shared_ptr<OneTouchCollectionView>& collectionView();
    // The selection of card `index`: tracks it and raises the request its story's kind asks for.
    void select(int index);

    const AnalyticsInsightsEvent::OpenSpot spot;
    std::vector<Item> items;
    // (index, the stories of every card in order) when a story card is tapped.
    Rx::PublishSubject<std::pair<int, std::vector<InstaStory>>> openStorySubject;
    // The story's id when an article card is tapped.
    Rx::PublishSubject<std::string> openArticleSubject;

protected:
    void setupViews() override;
    void setup() override;

private:
    struct Source;
    std::shared_ptr<Source> source_;
    std::shared_ptr<OneTouchCollectionView> collectionView_;
};

class InsightsCollectionView::Cell : public UICollectionViewCell {
public:
    Cell();
    [[nodiscard]] std::string className() const override { return "InsightsCell"; }

    // A card for the pair, or a placeholder without one.
    void configure(const std::optional<Item>& item);
    void prepareForReuse() override;

    const std::shared_ptr<NukeImageView> imageView = Foundation::makeShared<NukeImageView>();
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<TitleDescriptionView> storyReasonView;
    const std::shared_ptr<PlaceholderShimmerView> placeholderView;

private:
    void build();
    bool built_ = false;
    Rx::DisposeBag disposeBag;
};

} // namespace DashboardView::PersonalizedInsights
