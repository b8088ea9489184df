#pragma once
// Looping a player's item: each time `item` plays to its end, the player goes back to zero and
// plays again. The observation lasts as long as the returned token; it holds player and item
// weakly. The end handler runs on the thread that posts the notification and touches only that
// player.

#include "Foundation/ObservationToken.hpp"

#include <memory>

class AVPlayer;
class AVPlayerItem;

[[nodiscard]] Foundation::ObservationToken loopOnEnd(const std::shared_ptr<AVPlayer>& player,
                                                     const std::shared_ptr<AVPlayerItem>& item);
