#pragma once
// The episode list of one playlist as rows: a header row with the playlist and the catalogue,
// then the playlist's episodes (exact playlist id) by ascending id, equal ids in catalogue order,
// an equal episode only once. Without a catalogue there are no rows. Main queue only.

#include "Vitalune/Core/UI/AppViewModel.hpp"
#include "Vitalune/Models/PodcastSource.hpp"

#include "UIKit/UICollectionViewDiffableDataSource.hpp"
#include "UIKit/UIColor.hpp"

#include <cstddef>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

class Dependencies;

struct PodcastHeaderCellModel {
    PodcastPlaylist playlist;
    // The whole catalogue, to count the playlist's episodes.
    PodcastSource source;
    bool operator==(const PodcastHeaderCellModel&) const = default;
};

struct PodcastItemCellModel {
    Podcast podcast;
    // The playlist the episode belongs to.
    PodcastPlaylist playlist;
    bool operator==(const PodcastItemCellModel&) const = default;
};

// `header` or `podcast`; rows of different cases are never equal.
struct PodcastRow {
    std::variant<PodcastHeaderCellModel, PodcastItemCellModel> content;
    [[nodiscard]] static PodcastRow header(PodcastHeaderCellModel collection) { return {std::move(collection)}; }
    [[nodiscard]] static PodcastRow podcast(PodcastItemCellModel model) { return {std::move(model)}; }
    bool operator==(const PodcastRow&) const = default;
};

struct PodcastSection {
    std::vector<PodcastRow> rows;
    bool operator==(const PodcastSection&) const = default;
};

template <> struct std::hash<PodcastItemCellModel> {
    std::size_t operator()(const PodcastItemCellModel& model) const noexcept;
};
template <> struct std::hash<PodcastRow> {
    std::size_t operator()(const PodcastRow& row) const noexcept;
};
template <> struct std::hash<PodcastSection> {
    std::size_t operator()(const PodcastSection& section) const noexcept;
};

class PodcastListViewModel : public AppViewModel {
public:
    using Snapshot = NSDiffableDataSourceSnapshot<PodcastSection, PodcastRow>;

    PodcastListViewModel(PodcastPlaylist playlist, std::shared_ptr<Dependencies> dependencies);
    // Over a given catalogue instead of the remote settings' (none: no catalogue).
    PodcastListViewModel(PodcastPlaylist playlist, std::optional<PodcastSource> source,
                         std::shared_ptr<Dependencies> dependencies);

    const PodcastPlaylist playlist;
    const std::shared_ptr<Dependencies> dependencies;

    // Read once from the remote settings, then kept.
    [[nodiscard]] const std::optional<PodcastSource>& podcastSource() const;
    // Built on first read, then kept.
    [[nodiscard]] const Snapshot& snapshot() const;
    // The playlist's colour at full opacity, worked out on first read; none when its text is not
    // a colour.
    [[nodiscard]] const std::optional<UIColor>& backgroundColor() const;

private:
    mutable std::optional<std::optional<PodcastSource>> podcastSource_;
    mutable std::optional<Snapshot> snapshot_;
    mutable std::optional<std::optional<UIColor>> backgroundColor_;
};
