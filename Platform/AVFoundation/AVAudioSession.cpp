#include "AVFoundation/AVAudioSession.hpp"

#include "Foundation/Process.hpp"

std::shared_ptr<AVAudioSession> AVAudioSession::sharedInstance() {
    return Foundation::Process::current().shared<AVAudioSession>();
}

void AVAudioSession::setCategory(AVAudioSessionCategory category, AVAudioSessionMode mode,
                                 unsigned options) {
    if (failure_) throw AVAudioSessionError("the audio session refused the category: " + *failure_);
    category_ = category;
    mode_ = mode;
    options_ = options;
}
