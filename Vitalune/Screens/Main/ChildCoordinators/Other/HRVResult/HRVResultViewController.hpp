#pragma once
// The result screen's controller: its one binding pass fills the root view from the model, logs
// the screen's analytics, saves a fresh measurement, and routes every output of the root view to
// the model's subjects or to the screens it opens itself (parameter detail, tutorial, story
// explorer, insight sheet, podcast sources and player). Made by the result flow's coordinator,
// which sets the model and runs bind() once. Main queue only.

#include "Vitalune/Screens/Main/ChildCoordinators/Other/InstaStory/Insights+InstaStoryExplorerViewController.hpp"
#include "Vitalune/Core/UI/ViewControllers/AppViewController.hpp"
#include "Vitalune/Models/Insights/InstaStory.hpp"
#include "Vitalune/Models/Podcast.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/HRVResultView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/HRVResultViewModel.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ResultFlows.hpp"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class HRVResultViewController : public AppViewController<HRVResultView, HRVResultViewModel>,
                                public InsightsInfoViewControllerDelegate,
                                public InstaStoryExplorerViewControllerDelegate {
public:
    void bind() override;
    // The header stands in for the bar.
    [[nodiscard]] bool isNavigationBarHidden() const override { return true; }

    // The podcast placeholder of the last play; none before.
    [[nodiscard]] const std::shared_ptr<UIView>& placeholder() const { return placeholder_; }

    // ---- What the root view's controls start.
    // Close: the AI-coach alert once when the chat is on, else the leave request.
    void closeStep();
    void retake();
    // Continue with a doubtful measurement: it is saved.
    void continueWithMeasurement();
    void openParameterDetail(HealthMonitor::InterpretationType type);
    void openStoryExplorer(std::size_t index, const std::vector<InstaStory>& stories);
    void openInsightSheet(const std::string& storyId);
    void playPodcast(const Podcast& podcast);
    void openPodcastSources(const std::vector<std::string>& sources);
    // Opens the tutorial once per installation, when the remote switches allow it.
    void runTutorialCheck();

    // ---- Delegate calls.
    void insightsInfoDidClose(const std::vector<std::string>& favorites) override;
    void storyExplorerDidClose(const std::vector<std::string>& favorites) override;
    void storyExplorerDidOpen(const InstaStory::Item& story) override;
    // The other explorer requests open nothing on this screen.

private:
    void bindAppearance();
    void bindOutputs();
    // The recommended stories when the model allows them, else the row hidden.
    void showRecommendedStories();
    void favoritesChanged(const std::vector<std::string>& favorites);
    [[nodiscard]] std::vector<std::string> sortedFavorites() const;
    [[nodiscard]] std::weak_ptr<HRVResultViewController> weakController();

    std::shared_ptr<UIView> placeholder_;
};

// The analytics action of a parameter's detail, none for the five spectral ones.
[[nodiscard]] std::optional<std::string> fullReportAction(HealthMonitor::InterpretationType type);
