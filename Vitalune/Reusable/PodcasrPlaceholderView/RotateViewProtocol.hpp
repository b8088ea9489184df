#pragma once
// The two panels the media player shows in place of a podcast's video: the offline panel and the
// podcast panel. They share one layout (a 105-point cover above the collection name and the
// podcast's title, on black) and are configured and turned through this protocol. Main queue.

#include "Foundation/Shared.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Models/PodcastSource.hpp"
#include "Vitalune/Reusable/NukeImageView.hpp"

#include <memory>

class RotateViewProtocol {
public:
    virtual ~RotateViewProtocol() = default;
    virtual void configure(const PodcastSource& source, const Podcast& podcast) = 0;
    // Remakes the layout for the orientation: the title sits 30 points higher in landscape.
    virtual void rotate(bool isLandscape) = 0;
};

// The shared layout of both panels.
class PodcastPanelView : public AppView, public RotateViewProtocol {
public:
    const std::shared_ptr<NukeImageView> collectionImageView =
        Foundation::makeShared<NukeImageView>();
    const std::shared_ptr<UILabel> collectionTitleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> podcastTitleLabel = Foundation::makeShared<UILabel>();

    void rotate(bool isLandscape) override;

protected:
    PodcastPanelView();
    void setupViews() override;
    void setup() override;

private:
    void makeLayout(bool isLandscape);
};
