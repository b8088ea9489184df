#pragma once
// The dashboard's "Vitalune Talks" panel: a title over a horizontally paged strip of playlist
// cards. configure(with:) shows a podcast source (any number of times; unchanged cards stay);
// a tap on a card sends its playlist on `podcastCollectionRelay`. The strip and its data source
// are made on first use. Made with make<PodcastCollectionView>(); main queue only.

#include "Foundation/Shared.hpp"
#include "Rx/PublishRelay.hpp"
#include "UIKit/UICollectionView.hpp"
#include "UIKit/UICollectionViewDiffableDataSource.hpp"
#include "UIKit/UILabel.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Podcasts/PodcastCollectionViewModel.hpp"

#include <memory>
#include <optional>
#include <string>

namespace DashboardView {

class PodcastCollectionView : public AppSubView {
public:
    class VitaluneTalkCell;
    using DataSource = UICollectionViewDiffableDataSource<VitaluneTalkSection, VitaluneTalkRow>;

    PodcastCollectionView();
    explicit PodcastCollectionView(const CGRect& frame);
    ~PodcastCollectionView() override;

    [[nodiscard]] std::string className() const override { return "PodcastCollectionView"; }

    // The playlist of each tapped card; never fails or completes.
    const Rx::PublishRelay<PodcastPlaylist> podcastCollectionRelay;
    std::optional<PodcastCollectionViewModel> viewModel;
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();

    // Made on first use.
    [[nodiscard]] const std::shared_ptr<UICollectionView>& collectionView();
    [[nodiscard]] const std::shared_ptr<DataSource>& dataSource();

    // 316 points tall.
    [[nodiscard]] CGSize intrinsicContentSize() const override;

    // A new model for `source`, its snapshot applied without animation.
    void configure(const PodcastSource& source);

protected:
    void setup() override;

private:
    void select(const IndexPath& indexPath);

    std::shared_ptr<UICollectionView> collectionView_;
    std::shared_ptr<DataSource> dataSource_;
};

} // namespace DashboardView
