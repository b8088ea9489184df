#pragma once
// The story explorer's presenter side (Insights+InstaStoryExplorerViewController.hpp).

#include "Vitalune/Models/Insights/InstaStory.hpp"

#include <memory>
#include <string>
#include <vector>

class UIViewController;

// What the story explorer tells its presenter. Closing and opening must be heard; the other
// requests do nothing unless the presenter says otherwise.
class InstaStoryExplorerViewControllerDelegate {
public:
    virtual ~InstaStoryExplorerViewControllerDelegate() = default;
    // The explorer closed; the favourite ids as edited while it was open, sorted.
    virtual void storyExplorerDidClose(const std::vector<std::string>& favorites) = 0;
    // A story's page became current (the first one too).
    virtual void storyExplorerDidOpen(const InstaStory::Item& story) = 0;
    // A slide's learn-more action opens a course (a lesson opens its course).
    virtual void storyExplorerOpenCourse(const std::string& id) { (void)id; }
    // A course page opened over the explorer closed with this favourites list.
    virtual void storyExplorerDidUpdate(const std::vector<std::string>& favorites) {
        (void)favorites;
    }
    // A course page opened over the explorer reported a completed lesson.
    virtual void storyExplorerDidCompleteLesson() {}
    virtual void storyExplorerOpenHeartRiskTest(const std::shared_ptr<UIViewController>& from) {
        (void)from;
    }
    virtual void storyExplorerOpenStressTest(const std::shared_ptr<UIViewController>& from) {
        (void)from;
    }
};

