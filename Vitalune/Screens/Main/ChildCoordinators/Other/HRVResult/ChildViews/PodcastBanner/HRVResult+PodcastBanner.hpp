#pragma once
// The podcast banner: one episode of the remote podcast source as a card in its playlist's
// colour, with the playlist's name, the episode's title, description and length, "Listen now"
// and an info button. A tap on the card asks to play the episode; the info button asks to show
// its sources. The episode is drawn once per model. Made with make<PodcastBanner>(); main queue
// only.

#include "Foundation/Shared.hpp"
#include "Rx/Observable.hpp"
#include "Rx/PublishRelay.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Models/PodcastSource.hpp"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace HRVResult {

// The card's values for a source, each worked out on its first read and kept. The source must
// have at least one episode.
class PodcastBannerViewModel {
public:
    // An index below `count`, uniformly drawn (the process's random source unless given).
    using Draw = std::function<std::size_t(std::size_t count)>;

    explicit PodcastBannerViewModel(PodcastSource model, Draw draw = {});

    [[nodiscard]] const Podcast& podcast() const;
    [[nodiscard]] const std::optional<PodcastPlaylist>& playlist() const;
    [[nodiscard]] std::string title() const;
    [[nodiscard]] std::string subtitle() const;
    [[nodiscard]] std::string description() const;
    // The length and " min"; "0 min" without one.
    [[nodiscard]] std::string duration() const;
    // The playlist's colour (none when its text is not a colour); white without a playlist.
    [[nodiscard]] std::optional<UIColor> backgroundColor() const;

    PodcastSource model;

private:
    Draw draw_;
    mutable std::optional<Podcast> podcast_;
    mutable std::optional<std::optional<PodcastPlaylist>> playlist_;
};

class PodcastBanner : public AppSubView {
public:
    PodcastBanner();

    [[nodiscard]] std::string className() const override { return "PodcastBanner"; }

    [[nodiscard]] const std::optional<PodcastBannerViewModel>& viewModel() const { return viewModel_; }
    // Shows the model's values (drawing its episode).
    void setViewModel(std::optional<PodcastBannerViewModel> viewModel);

    // A new tap recogniser on the card: each tap gives the model's episode.
    [[nodiscard]] Rx::Observable<Podcast> tappedPodcastObservable();
    // The info button's taps: the episode's sources, when it has them.
    [[nodiscard]] Rx::Observable<std::vector<std::string>> tappedSourcePodcastObservable() const;

    Rx::PublishRelay<std::vector<std::string>> tappedSourcePodcast;
    const std::shared_ptr<UIView> contentView = Foundation::makeShared<UIView>();
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIImageView> infoImage = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UIButton> infoButton = Foundation::makeShared<UIButton>();
    const std::shared_ptr<UILabel> podcastTitleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> descriptionLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIView> divider = Foundation::makeShared<UIView>();
    const std::shared_ptr<UIImageView> playImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> playLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> minutesLabel = Foundation::makeShared<UILabel>();

protected:
    void setupViews() override;
    void setup() override;

private:
    void refresh();

    std::optional<PodcastBannerViewModel> viewModel_;
};

} // namespace HRVResult
