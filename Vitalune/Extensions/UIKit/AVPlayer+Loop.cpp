/*
 * Restarts a player whenever its item reports reaching the end, for as long as the caller keeps
 * the returned token.
 */
#include "Vitalune/Extensions/UIKit/AVPlayer+Loop.hpp"

#include "AVFoundation/AVPlayer.hpp"
#include "AVFoundation/AVPlayerItem.hpp"
#include "Foundation/NotificationCenter.hpp"

Foundation::ObservationToken loopOnEnd(const std::shared_ptr<AVPlayer>& player,
                                       const std::shared_ptr<AVPlayerItem>& item) {
    return Foundation::NotificationCenter::defaultCenter()->addObserver(
        AVPlayerItemDidPlayToEndTimeNotification, std::nullopt,
        [weakItem = std::weak_ptr<AVPlayerItem>(item),
         weakPlayer = std::weak_ptr<AVPlayer>(player)](const Foundation::Notification& note) {
            const auto current = weakItem.lock();
            const auto looping = weakPlayer.lock();
            // The observer names no object, so the ends of other items arrive here too and are
            // dropped by comparing the sender.
            if (!current || !looping || note.object.get() != current.get()) return;
            // The item stands at its end, so it is rewound before playing.
            looping->seek(kCMTimeZero);
            looping->play();
        });
}
