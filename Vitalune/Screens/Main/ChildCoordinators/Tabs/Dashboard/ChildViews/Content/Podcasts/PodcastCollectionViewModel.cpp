/*
 * Turns a podcast source into the snapshot a diffable data source takes: snapshot() calls
 * makeSnapshot() on the first read and then returns the kept result, which stays right because the
 * source is const.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Podcasts/PodcastCollectionViewModel.hpp"

#include <algorithm>

const PodcastCollectionViewModel::Snapshot& PodcastCollectionViewModel::snapshot() {
    if (!snapshot_) snapshot_ = makeSnapshot();
    return *snapshot_;
}

PodcastCollectionViewModel::Snapshot PodcastCollectionViewModel::makeSnapshot() const {
    // A copy, since `model` is const and the loop below moves each playlist out into its row.
    auto playlists = model.playlists;
    std::stable_sort(playlists.begin(), playlists.end(),
                     [](const PodcastPlaylist& a, const PodcastPlaylist& b) {
                         return a.position < b.position;
                     });
    std::vector<VitaluneTalkRow> rows;
    for (auto& playlist : playlists) {
        VitaluneTalkRow row{std::move(playlist), model};
        // Equal rows would be one item twice; the first stands for both.
        if (std::find(rows.begin(), rows.end(), row) == rows.end()) rows.push_back(std::move(row));
    }
    Snapshot snapshot;
    // The section compares by its rows, so a changed card also makes it a different section.
    snapshot.appendSections({VitaluneTalkSection{rows}});
    snapshot.appendItems(rows);
    return snapshot;
}
