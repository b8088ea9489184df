#pragma once
// The model of the dashboard's podcast strip: the podcast source of the remote settings and the
// snapshot of its cards, one row per playlist sorted by position (stable), each row carrying the
// whole source. A row equal to an earlier one is left out, so a repeated playlist entry shows one
// card. The snapshot is built once, on first read. A value; any thread.

#include <cassert>

#include "UIKit/UICollectionViewDiffableDataSource.hpp"
#include "Vitalune/Models/PodcastSource.hpp"

#include <optional>
#include <vector>

// One card: its playlist and the source it came from, compared over every field of both.
struct VitaluneTalkRow {
    PodcastPlaylist model;
    PodcastSource source;

    bool operator==(const VitaluneTalkRow&) const = default;
};

// The strip's one section, compared by its rows.
struct VitaluneTalkSection {
    std::vector<VitaluneTalkRow> rows;

    bool operator==(const VitaluneTalkSection&) const = default;
};

class PodcastCollectionViewModel {
public:
    using Snapshot = NSDiffableDataSourceSnapshot<VitaluneTalkSection, VitaluneTalkRow>;

    explicit PodcastCollectionViewModel(PodcastSource model) : model(std::move(model)) {}

    const PodcastSource model;

    [[nodiscard]] const Snapshot& snapshot();

    [[nodiscard]] Snapshot makeSnapshot() const;

private:
    std::optional<Snapshot> snapshot_;
};
