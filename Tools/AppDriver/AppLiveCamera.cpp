/*
 * Loads the capture module at run time and turns what its camera grabs into pixel buffers with a
 * time. The constructor resolves three C functions and opens the device; readFrame then passes the
 * module a callback that allocates each buffer, so pixels are written straight into it. Impl holds
 * the handles for both, and its destructor also cleans up when the constructor throws half way.
 */
#include "AppDriver/AppLiveCamera.hpp"

#include "AppDriver/LiveCameraCapture/LiveCameraCapture.hpp"
#include "Foundation/Bundle.hpp"
#include "Foundation/Shared.hpp"

#include <dlfcn.h>

#include <chrono>
#include <optional>
#include <string>

namespace {

// The capture module: beside the resources, in <prefix>/lib/vitalune (the build tree keeps the
// same layout).
std::filesystem::path liveCameraModulePath() {
    const auto resources = Foundation::Bundle::mainResourcePath();
    // Two levels up from the resources is the prefix: /usr/share/vitalune would give
    // /usr/lib/vitalune.
    return resources.parent_path().parent_path() / "lib" / "vitalune" / vitaluneLiveCameraModule;
}

} // namespace

struct AppLiveCamera::Impl {
    void* module = nullptr;
    void* camera = nullptr;
    decltype(&vitaluneLiveCameraRead) read = nullptr;
    decltype(&vitaluneLiveCameraClose) close = nullptr;
    std::optional<std::chrono::steady_clock::time_point> start;

    // The camera goes first, because close is code inside the module that dlclose may unmap. A
    // non-null camera implies a non-null close: the constructor checks the functions before it
    // opens the device.
    ~Impl() {
        if (camera) close(camera);
        if (module) dlclose(module);
    }
};

AppLiveCamera::AppLiveCamera(int deviceNumber) : impl_(std::make_unique<Impl>()) {
    const auto cannotOpen = [deviceNumber](const std::string& why) {
        return AppLiveCameraError("camera " + std::to_string(deviceNumber) + " of this machine cannot be opened" +
                                  why);
    };
    impl_->module = dlopen(liveCameraModulePath().c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!impl_->module) throw cannotOpen(std::string(": ") + dlerror());
    const auto open = reinterpret_cast<decltype(&vitaluneLiveCameraOpen)>(dlsym(impl_->module, vitaluneLiveCameraOpenName));
    impl_->read = reinterpret_cast<decltype(&vitaluneLiveCameraRead)>(dlsym(impl_->module, vitaluneLiveCameraReadName));
    impl_->close = reinterpret_cast<decltype(&vitaluneLiveCameraClose)>(dlsym(impl_->module, vitaluneLiveCameraCloseName));
    if (!open || !impl_->read || !impl_->close) throw cannotOpen(": " + liveCameraModulePath().string() + " is not the capture module");
    impl_->camera = open(deviceNumber);
    if (!impl_->camera) throw cannotOpen("");
}

AppLiveCamera::~AppLiveCamera() = default;

std::optional<AVCaptureFrame> AppLiveCamera::readFrame() {
    std::shared_ptr<CVPixelBuffer> buffer;
    // Captures nothing, so it converts to a plain function pointer; the buffer travels through
    // context instead.
    const auto place = [](void* context, int width, int height, std::size_t* bytesPerRow) -> unsigned char* {
        auto& made = *static_cast<std::shared_ptr<CVPixelBuffer>*>(context);
        made = Foundation::makeShared<CVPixelBuffer>(static_cast<std::size_t>(width), static_cast<std::size_t>(height));
        *bytesPerRow = made->bytesPerRow();
        return made->mutableBytes().data();
    };
    if (!impl_->read(impl_->camera, place, &buffer) || !buffer) return std::nullopt;
    const auto now = std::chrono::steady_clock::now();
    // The first delivered frame sets the zero: frames at 5.00 s and 5.04 s on the steady clock get
    // times 0 and 0.04.
    if (!impl_->start) impl_->start = now;
    return AVCaptureFrame{std::move(buffer), std::chrono::duration<double>(now - *impl_->start).count()};
}
