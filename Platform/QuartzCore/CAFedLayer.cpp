/*
 * Keeps the last feed object and counts a different one as new content.
 */
#include "QuartzCore/CAFedLayer.hpp"

void CAFedLayer::refreshFeed() {
    auto feed = currentFeed();
    if (feed == shownFeed_) return;
    shownFeed_ = std::move(feed);
    contentChanged();
}
