#pragma once
// The podcast source sheet's rows and their list: one row per source text of an episode, in
// order, in one section; of equal texts only the first is listed. Main queue only.

#include "Vitalune/Core/UI/AppViewModel.hpp"

#include "UIKit/UICollectionViewDiffableDataSource.hpp"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Dependencies;

struct PodcastSourceRow {
    // One source address as configured.
    std::string source;
    bool operator==(const PodcastSourceRow&) const = default;
};

struct PodcastSourceSection {
    std::vector<PodcastSourceRow> rows;
    bool operator==(const PodcastSourceSection&) const = default;
};

template <> struct std::hash<PodcastSourceRow> {
    std::size_t operator()(const PodcastSourceRow& row) const noexcept;
};
template <> struct std::hash<PodcastSourceSection> {
    std::size_t operator()(const PodcastSourceSection& section) const noexcept;
};

class PodcastSourceViewModel : public AppViewModel {
public:
    using Snapshot = NSDiffableDataSourceSnapshot<PodcastSourceSection, PodcastSourceRow>;

    PodcastSourceViewModel(std::vector<std::string> source, std::shared_ptr<Dependencies> dependencies);

    // The episode's source texts.
    const std::vector<std::string> source;
    // The app's services; the sheet itself uses none.
    const std::shared_ptr<Dependencies> dependencies;

    // Built on first read, then kept.
    [[nodiscard]] const Snapshot& snapshot();

private:
    std::optional<Snapshot> snapshot_;
};
