/*
 * Turns an episode's source texts into a cached one-section snapshot and hashes its rows and
 * sections for the diffable list.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/PodcastSource/PodcastSourceViewModel.hpp"

#include "Vitalune/Models/Hasher.hpp"

#include <algorithm>

// Equality compares the same single text, so equal rows hash alike.
std::size_t std::hash<PodcastSourceRow>::operator()(const PodcastSourceRow& row) const noexcept {
    return std::hash<std::string>{}(row.source);
}

std::size_t std::hash<PodcastSourceSection>::operator()(const PodcastSourceSection& section) const noexcept {
    Hasher hasher;
    hasher.combine(section.rows.size());
    for (const auto& row : section.rows) hasher.combine(row.source);
    return hasher.finalize();
}

PodcastSourceViewModel::PodcastSourceViewModel(std::vector<std::string> source,
                                               std::shared_ptr<Dependencies> dependencies)
    : source(std::move(source)), dependencies(std::move(dependencies)) {}

const PodcastSourceViewModel::Snapshot& PodcastSourceViewModel::snapshot() {
    if (snapshot_) return *snapshot_;
    // A list holds each row once: of equal texts the first stays, in order.
    std::vector<PodcastSourceRow> rows;
    for (const auto& text : source) {
        PodcastSourceRow row{text};
        // A linear search per text keeps the order without a second container; its cost grows with
        // the square of the list's length.
        if (std::find(rows.begin(), rows.end(), row) == rows.end()) rows.push_back(std::move(row));
    }
    Snapshot snapshot;
    snapshot.appendSections({PodcastSourceSection{rows}});
    snapshot.appendItems(rows);
    // Caching cannot go stale because `source` is const. With no sources the snapshot still has
    // its one section, without rows.
    snapshot_ = std::move(snapshot);
    return *snapshot_;
}
