/*
 * Holds the process's one audio sink, a counting sink until another is set.
 */
#include "AVFoundation/AVAudioOutput.hpp"

#include "Foundation/Process.hpp"
#include "Foundation/Shared.hpp"

namespace {

struct Output {
    std::shared_ptr<AVAudioSink> sink = Foundation::makeShared<AVAudioCountingSink>();
};

} // namespace

std::shared_ptr<AVAudioSink> AVAudioOutput::sink() {
    return Foundation::Process::current().shared<Output>()->sink;
}

void AVAudioOutput::setSink(std::shared_ptr<AVAudioSink> sink) {
    // Null restores a fresh counting sink, so sink() does not return null.
    Foundation::Process::current().shared<Output>()->sink =
        sink ? std::move(sink) : Foundation::makeShared<AVAudioCountingSink>();
}
