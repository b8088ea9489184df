/*
 * Requests the playback category with the default mode and no options, and turns the session's
 * error into a console line and a false result, so callers test a value instead of catching.
 */
#include "Vitalune/Extensions/UIKit/AVAudioSession+Playback.hpp"

#include "AVFoundation/AVAudioSession.hpp"
#include "Foundation/Console.hpp"

bool setPlaybackAudioCategory() {
    try {
        AVAudioSession::sharedInstance()->setCategory(AVAudioSessionCategory::playback,
                                                      AVAudioSessionMode::default_, 0);
        return true;
    } catch (const AVAudioSessionError&) {
        Foundation::print("Setting category to AVAudioSessionCategoryPlayback failed.");
        return false;
    }
}
