#pragma once
// The episode list of one playlist: its own bar (a back button and the playlist's name, which
// fades in as the list scrolls, over the playlist's colour, which stretches down when the list
// is pulled past its top) over a table of the header cell and one cell per episode. It hands
// on two taps: an episode (to play) and an episode's info button (its sources, when it has
// any). Main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Reusable/NukeImageView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/PodcastListCoordinator/PodcastListViewModel.hpp"

#include "Rx/DisposeBag.hpp"
#include "Rx/PublishRelay.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UITableView.hpp"
#include "UIKit/UITableViewCell.hpp"
#include "UIKit/UITableViewDiffableDataSource.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class PodcastItemCellInfoDelegate {
public:
    virtual ~PodcastItemCellInfoDelegate() = default;
    virtual void didTapInfo(const PodcastItemCellModel& model) = 0;
};

class PodcastListView : public AppView, public PodcastItemCellInfoDelegate {
public:
    using DataSource = UITableViewDiffableDataSource<PodcastSection, PodcastRow>;

    // The playlist's picture, episode count, name and description on its colour.
    class PodcastHeaderCell : public UITableViewCell {
    public:
        PodcastHeaderCell();
        [[nodiscard]] std::string className() const override { return "PodcastHeaderCell"; }
        std::optional<PodcastHeaderCellModel> viewModel;
        const std::shared_ptr<NukeImageView> collectionImageView =
            Foundation::makeShared<NukeImageView>();
        const std::shared_ptr<UILabel> sessionsLabel = Foundation::makeShared<UILabel>();
        const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
        const std::shared_ptr<UILabel> descriptionLabel = Foundation::makeShared<UILabel>();
        // Fills the cell from `viewModel`, which must be set.
        void configure();
        void prepareForReuse() override;

    private:
        void build();
        bool built_ = false;
    };

    // One episode: title, description, "Listen now" and its minutes, and an info button.
    class PodcastItemCell : public UITableViewCell {
    public:
        PodcastItemCell();
        [[nodiscard]] std::string className() const override { return "PodcastItemCell"; }
        std::optional<PodcastItemCellModel> viewModel;
        std::weak_ptr<PodcastItemCellInfoDelegate> delegate;
        const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
        const std::shared_ptr<UIImageView> infoImage = Foundation::makeShared<UIImageView>();
        const std::shared_ptr<UIButton> infoButton = Foundation::makeShared<UIButton>();
        const std::shared_ptr<UILabel> descriptionLabel = Foundation::makeShared<UILabel>();
        const std::shared_ptr<UIImageView> playImageView = Foundation::makeShared<UIImageView>();
        const std::shared_ptr<UILabel> playLabel = Foundation::makeShared<UILabel>();
        const std::shared_ptr<UILabel> minutesLabel = Foundation::makeShared<UILabel>();
        const std::shared_ptr<UIView> divider = Foundation::makeShared<UIView>();
        // Writes the labels from `viewModel`, which must be set.
        void configure();
        void prepareForReuse() override;
        // "Listen now", semibold 15 in "primary_medium_black", one line.
        static void stylePlayLabel(UILabel& label);

    private:
        void build();
        void subscribeInfo();
        bool built_ = false;
        Rx::DisposeBag disposeBag_;
    };

    using AppView::AppView;
    ~PodcastListView() override;

    Rx::PublishRelay<Podcast> selectedRowRelay;
    Rx::PublishRelay<std::vector<std::string>> didSelectPodcastSource;
    [[nodiscard]] Rx::Observable<Podcast> tappedPodcastObservable() const { return selectedRowRelay; }
    [[nodiscard]] Rx::Observable<std::vector<std::string>> tappedPodcastSourceObservable() const {
        return didSelectPodcastSource;
    }
    const std::shared_ptr<UIButton> backButton =
        Foundation::makeShared<UIButton>(UIButton::ButtonType::system);
    const std::shared_ptr<UIView> navBarView = Foundation::makeShared<UIView>();
    const std::shared_ptr<UIView> backgroundBarView = Foundation::makeShared<UIView>();
    const std::shared_ptr<UILabel> navBarTitle = Foundation::makeShared<UILabel>();
    [[nodiscard]] const std::shared_ptr<UITableView>& tableView();
    [[nodiscard]] const std::shared_ptr<DataSource>& dataSource();

    // Applies the rows and shows the playlist's name and colour.
    void configure(const PodcastListViewModel::Snapshot& snapshot, const PodcastListViewModel& viewModel);
    void didTapInfo(const PodcastItemCellModel& model) override;
    void didSelectRow(const IndexPath& indexPath);
    void didScroll(CGFloat offsetY);

protected:
    void setupViews() override;
    void setup() override;

private:
    class Delegate;
    std::shared_ptr<UITableView> tableView_;
    std::shared_ptr<DataSource> dataSource_;
    std::shared_ptr<Delegate> delegate_;
};
