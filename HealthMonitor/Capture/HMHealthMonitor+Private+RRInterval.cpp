/*
 * Reduces a camera frame to one number for the beat collector, or to a no-finger or motion event.
 * bind() wires both ends: frames pushed into a subject reach processFrame() after the throttle,
 * and the collector's callbacks become the subjects that subscribers see. processFrame() is a
 * chain of early exits, so a frame ends as one event, as one fed value or as nothing. The flag
 * that start() sets and stop() clears gates that chain at its top.
 */
#include "HealthMonitor/Capture/HMHealthMonitor+Private+RRInterval.hpp"

#include "HealthMonitor/Capture/Device.hpp"

#include "AVFoundation/AVCaptureDevice.hpp"
#include "CoreImage/CIContext.hpp"
#include "CoreImage/CIFilter.hpp"
#include "CoreImage/CIImage.hpp"
#include "Foundation/Clock.hpp"
#include "Rx/DispatchQueueScheduler.hpp"
#include "Rx/Rx.hpp"

namespace HMHealthMonitor::Private {

std::shared_ptr<RRIntervalService>
RRIntervalService::make(std::shared_ptr<HMHealthMonitorColorHelper> colorHelper,
                        RRInterval::Collector::RandomInt random) {
    auto service =
        std::make_shared<RRIntervalService>(Passkey{}, std::move(colorHelper), std::move(random));
    // bind() captures weak_from_this(), which is empty until a shared_ptr owns the service. Called
    // from the constructor, it would leave a pointer that never locks, and no frame would be
    // processed.
    service->bind();
    return service;
}

RRIntervalService::RRIntervalService(Passkey,
                                     std::shared_ptr<HMHealthMonitorColorHelper> colorHelper,
                                     RRInterval::Collector::RandomInt random)
    : collector_(RRInterval::Collector::make(std::move(random))),
      motionService_(std::make_shared<MotionService>()), colorHelper_(std::move(colorHelper)) {}

void RRIntervalService::bind() {
    const auto scheduler =
        std::make_shared<Rx::ConcurrentDispatchQueueScheduler>(Foundation::QualityOfService::utility);
    sampleBufferProcessingSubject_.throttle(Propertirs::throttleWindow, scheduler, true)
        .subscribe([weak = weak_from_this()](const CMSampleBuffer& buffer) {
            if (const auto self = weak.lock()) self->processFrame(buffer);
        })
        .disposed(disposeBag);

    RRInterval::Collector::Handlers handlers;
    handlers.peaks = [peaks = peaksSubject_](const Peaks& value) { peaks.onNext(value); };
    handlers.detecting = [detecting = detectingSubject_](const Detecting& value) {
        detecting.onNext(value);
    };
    handlers.bufferingValidFrame = [buffering = bufferingValidFrameSubject_] {
        buffering.onNext(Empty{});
    };
    handlers.shortProcessing = [processing = shortProcessingSubject_] {
        processing.onNext(Empty{});
    };
    collector_->setHandlers(std::move(handlers));
}

Rx::Observable<Empty> RRIntervalService::calibratingSubject() const {
    return Rx::Observable<Empty>::merge({shortProcessingSubject_, bufferingValidFrameSubject_});
}

void RRIntervalService::calculateRRInterval(const CMSampleBuffer& from) {
    sampleBufferProcessingSubject_.onNext(from);
}

void RRIntervalService::start() {
    isTakingFrames_.store(true);
    motionService_->start();
}

void RRIntervalService::stop() {
    // Cleared first: a frame that reaches processFrame() from here on returns at its first check
    // instead of feeding the collector stopped below.
    isTakingFrames_.store(false);
    motionService_->stop();
    motionService_->reset();
    collector_->stop();
}

void RRIntervalService::noFingerStep() {
    noFingerSubject_.onNext(Empty{});
    collector_->noFinger();
}

void RRIntervalService::processFrame(const CMSampleBuffer& sampleBuffer) {
    if (!isTakingFrames_.load()) return;
    const auto imageBuffer = CMSampleBufferGetImageBuffer(sampleBuffer);
    // No image, here or below, or no mean colour drops the frame without an event: it does not
    // count as a lifted finger.
    if (!imageBuffer) return;
    const CIContext context;
    const CIImage frameImage(imageBuffer);
    auto cgImage = context.createCGImage(frameImage, frameImage.extent());
    if (!cgImage) return;
    const auto image = std::make_shared<UIImage>(std::move(cgImage));

    const auto meanColor = colorHelper_->calculateMeanColor(image);
    if (!meanColor) return;
    CGFloat hue = 0, saturation = 0, brightness = 0;
    meanColor->getHue(&hue, &saturation, &brightness, nullptr);

    // The limit depends on the camera having a torch, not on its being lit. With brightness 0.6
    // and saturation 0.45 a frame passes the limits 0.4 and 0.25 but gives no finger at 0.5; a
    // value equal to the limit fails.
    double threshold = Propertirs::thresholdNoTorch;
    const auto camera = AVCaptureDevice::defaultDevice(AVMediaType::video);
    if (camera && camera->hasTorch()) {
        threshold = Device::isIphone17Series() ? Propertirs::thresholdTorch17Series
                                               : Propertirs::thresholdTorch;
    }
    const bool fingertip = brightness > threshold && saturation > threshold &&
                           colorHelper_->isEnoughRedColorFrom(image);
    if (!fingertip) {
        noFingerStep();
        return;
    }

    // Motion is looked at after the fingertip, so a moving phone with no finger on it reports no
    // finger.
    if (motionService_->state() == MotionState::fast) {
        motionSubject_.onNext(Empty{});
        collector_->motion();
        return;
    }

    const CIImage again(imageBuffer);
    // CIAreaAverage yields a single pixel, the mean of the whole frame; its first three bytes are
    // read below as red, green and blue.
    const auto filter = CIFilter::make(
        "CIAreaAverage", {{kCIInputImageKey, again}, {kCIInputExtentKey, CIVector(again.extent())}});
    const auto output = filter ? filter->outputImage() : std::nullopt;
    const auto average = output ? context.createCGImage(*output, output->extent()) : nullptr;
    if (!average || !average->dataProvider()) {
        noFingerStep();
        return;
    }
    const auto bytes = average->dataProvider()->copyData();
    if (bytes.size() < 4) {
        noFingerStep();
        return;
    }
    const double red = bytes[0];
    const double green = bytes[1];
    const double blue = bytes[2];
    const double greenShare = green / (blue + green + red);

    const double time = Foundation::currentMediaTime();
    // The flag passed to feed() is true when the value is a hue. On that path the average above is
    // not fed, yet a failure to make it still ends the frame as no finger.
    const bool greenSharePath = Device::isIphone17Series();
    collector_->feed(greenSharePath ? greenShare : hue, !greenSharePath, time);
}

} // namespace HMHealthMonitor::Private
