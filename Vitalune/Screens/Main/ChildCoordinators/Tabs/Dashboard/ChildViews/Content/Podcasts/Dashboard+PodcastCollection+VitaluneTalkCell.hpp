#pragma once
// One card of the dashboard's podcast strip: the playlist's picture (its type picture while the
// picture loads or when it fails), the number of its sessions, its name and description, a divider
// and the "Listen now" line, on the playlist's colour. The cell provider sets `viewModel` and then
// calls configure(). The three label styles are shared with other podcast screens. Main queue
// only.

#include "Foundation/Shared.hpp"
#include "UIKit/UICollectionReusableView.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "Vitalune/Reusable/NukeImageView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Podcasts/Dashboard+PodcastCollection.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace DashboardView {

class PodcastCollectionView::VitaluneTalkCell : public UICollectionViewCell {
public:
    VitaluneTalkCell();
    [[nodiscard]] std::string className() const override { return "VitaluneTalkCell"; }

    std::optional<VitaluneTalkRow> viewModel;
    const std::shared_ptr<NukeImageView> collectionImageView =
        Foundation::makeShared<NukeImageView>();
    const std::shared_ptr<UILabel> sessionsLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> descriptionLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIView> divider = Foundation::makeShared<UIView>();
    const std::shared_ptr<UIImageView> playImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> playLabel = Foundation::makeShared<UILabel>();

    // Fills the card from `viewModel`, which must be set.
    void configure();
    void prepareForReuse() override;

    // The podcasts of `source` in the playlist, in source order.
    [[nodiscard]] static std::vector<Podcast> podcasts(const PodcastPlaylist& playlist,
                                                       const PodcastSource& source);
    // The count line: "<n> SESSIONS", "1 SESSION" for one.
    [[nodiscard]] static std::string sessionsText(std::size_t count);

    // "primary_gray", semibold 14.
    static void styleTitleLabel(UILabel& label);
    // "primary_medium_black", medium 24, at most two lines.
    static void styleSubtitleLabel(UILabel& label);
    // "primary_gray", regular 17, any number of lines.
    static void styleDescriptionLabel(UILabel& label);

private:
    void build();
    bool built_ = false;
};

} // namespace DashboardView
