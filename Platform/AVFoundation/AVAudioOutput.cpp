#include "AVFoundation/AVAudioOutput.hpp"

#include "Foundation/Process.hpp"

namespace {

struct Output {
    std::shared_ptr<AVAudioSink> sink = std::make_shared<AVAudioCountingSink>();
};

} // namespace

std::shared_ptr<AVAudioSink> AVAudioOutput::sink() {
    return Foundation::Process::current().shared<Output>()->sink;
}

void AVAudioOutput::setSink(std::shared_ptr<AVAudioSink> sink) {
    Foundation::Process::current().shared<Output>()->sink =
        sink ? std::move(sink) : std::make_shared<AVAudioCountingSink>();
}
