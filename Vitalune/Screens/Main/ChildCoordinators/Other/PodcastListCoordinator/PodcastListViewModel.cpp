/*
 * Turns a playlist and the podcast catalogue into the one-section snapshot that the list shows.
 * snapshot() asks podcastSource() for the catalogue, and both results are kept in mutable fields,
 * so later changes to the remote settings do not reach an existing model. The hashes serve the
 * diffable snapshot and must combine only fields that equality also compares.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/PodcastListCoordinator/PodcastListViewModel.hpp"

#include "Vitalune/Services/Dependencies/Dependencies.hpp"
#include "Vitalune/Models/Hasher.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigService+Settings.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigService.hpp"

#include <algorithm>

std::size_t std::hash<PodcastItemCellModel>::operator()(const PodcastItemCellModel& model) const noexcept {
    return Hasher().combine(model.podcast).combine(model.playlist).finalize();
}

std::size_t std::hash<PodcastRow>::operator()(const PodcastRow& row) const noexcept {
    Hasher hasher;
    // The case index goes in first, so a header and an episode start from different values.
    hasher.combine(row.content.index());
    if (const auto* header = std::get_if<PodcastHeaderCellModel>(&row.content))
        hasher.combine(header->playlist).combine(header->source);
    else
        hasher.combine(std::get<PodcastItemCellModel>(row.content));
    return hasher.finalize();
}

std::size_t std::hash<PodcastSection>::operator()(const PodcastSection& section) const noexcept {
    return Hasher().combine(section.rows).finalize();
}

PodcastListViewModel::PodcastListViewModel(PodcastPlaylist playlist,
                                           std::shared_ptr<Dependencies> dependencies)
    : playlist(std::move(playlist)), dependencies(std::move(dependencies)) {}

// The given source fills the outer optional even when it is empty, so podcastSource() takes it as
// the answer and does not ask the remote settings.
PodcastListViewModel::PodcastListViewModel(PodcastPlaylist playlist, std::optional<PodcastSource> source,
                                           std::shared_ptr<Dependencies> dependencies)
    : playlist(std::move(playlist)), dependencies(std::move(dependencies)),
      podcastSource_(std::move(source)) {}

const std::optional<PodcastSource>& PodcastListViewModel::podcastSource() const {
    // The outer optional tells whether the lookup was done, the inner one whether it found a
    // catalogue. A missing service is therefore remembered as "none" too.
    if (!podcastSource_) {
        const auto& remote = dependencies ? dependencies->remoteConfigService : nullptr;
        podcastSource_ = remote ? remote->settings()->podcastSource() : std::nullopt;
    }
    return *podcastSource_;
}

const PodcastListViewModel::Snapshot& PodcastListViewModel::snapshot() const {
    if (snapshot_) return *snapshot_;
    std::vector<PodcastRow> rows;
    if (const auto& source = podcastSource()) {
        rows.push_back(PodcastRow::header({playlist, *source}));
        std::vector<Podcast> episodes;
        std::copy_if(source->podcasts.begin(), source->podcasts.end(), std::back_inserter(episodes),
                     [this](const Podcast& p) { return p.playlist_id == playlist.playlist_id; });
        // With ids 7, 3, 5, 3 the order becomes 3, 3, 5, 7. The second 3 is dropped below only if
        // the whole episode is equal; with another title it stays.
        std::stable_sort(episodes.begin(), episodes.end(),
                         [](const Podcast& a, const Podcast& b) { return a.podcast_id < b.podcast_id; });
        for (auto& episode : episodes) {
            // A list holds each row once: of equal episodes the first stays.
            auto row = PodcastRow::podcast({std::move(episode), playlist});
            if (std::find(rows.begin(), rows.end(), row) == rows.end()) rows.push_back(std::move(row));
        }
    }
    Snapshot snapshot;
    // The section has to exist before appendItems(), which adds to the last section. It is added
    // even when there are no rows.
    snapshot.appendSections({PodcastSection{rows}});
    snapshot.appendItems(rows);
    snapshot_ = std::move(snapshot);
    return *snapshot_;
}

const std::optional<UIColor>& PodcastListViewModel::backgroundColor() const {
    // A colour text that cannot be read is kept as "none" and not parsed again.
    if (!backgroundColor_) backgroundColor_ = UIColor::make(playlist.playlist_color, 1);
    return *backgroundColor_;
}
