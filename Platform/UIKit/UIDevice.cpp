/*
 * Supplies ready-made device profiles and keeps the state of the process's shared device: its
 * profile, its orientation and the shape of the interface. A new profile goes on to Foundation's
 * machine identifier and, if its traits differ, to the windows. A new orientation is first
 * announced by notification; only a switch between portrait and landscape then reaches the view
 * controllers. The vendor identifier is kept in a sandbox file, not in the object, so it outlives
 * both.
 */
#include "UIKit/UIDevice.hpp"

#include "Foundation/NotificationCenter.hpp"
#include "Foundation/Shared.hpp"

#include "UIKit/UIApplication.hpp"
#include "UIKit/UIViewController.hpp"
#include "UIKit/UIWindow.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/ProcessInfo.hpp"

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

UIDeviceProfile UIDeviceProfile::iPhoneSE2() {
    UIDeviceProfile profile;
    profile.machineIdentifier = "iPhone12,8";
    profile.screenSize = {375, 667};
    profile.scale = 2;
    profile.safeAreaInsets = {20, 0, 0, 0};
    profile.keyboardHeight = 260;
    profile.numberPadHeight = 216;
    return profile;
}

// Differs from the default profile in the machine identifier alone; screen, insets and keyboard
// heights come from the member defaults.
UIDeviceProfile UIDeviceProfile::iPhone13() {
    UIDeviceProfile profile;
    profile.machineIdentifier = "iPhone14,5";
    return profile;
}

UIDeviceProfile UIDeviceProfile::iPhoneSE1() {
    UIDeviceProfile profile;
    profile.machineIdentifier = "iPhone8,4";
    profile.screenSize = {320, 568};
    profile.scale = 2;
    profile.safeAreaInsets = {20, 0, 0, 0};
    profile.keyboardHeight = 253;
    profile.numberPadHeight = 216;
    return profile;
}

UIDeviceProfile UIDeviceProfile::iPhone8() {
    // Built on the other home-button profile, so a change to its sizes or insets changes this one
    // too.
    auto profile = iPhoneSE2();
    profile.machineIdentifier = "iPhone10,1";
    return profile;
}

// Scale 3 and the keyboard heights 336 and 291 are the member defaults.
UIDeviceProfile UIDeviceProfile::iPhone15() {
    UIDeviceProfile profile;
    profile.machineIdentifier = "iPhone15,4";
    profile.screenSize = {393, 852};
    profile.safeAreaInsets = {59, 0, 34, 0};
    return profile;
}

UIDeviceProfile UIDeviceProfile::iPad9() {
    UIDeviceProfile profile;
    profile.model = "iPad";
    profile.machineIdentifier = "iPad12,1";
    profile.idiom = UIUserInterfaceIdiom::pad;
    profile.screenSize = {810, 1080};
    profile.scale = 2;
    profile.safeAreaInsets = {20, 0, 20, 0};
    profile.keyboardHeight = 313;
    profile.numberPadHeight = 313;
    return profile;
}

std::shared_ptr<UIDevice> UIDevice::current() {
    return Foundation::Process::current().shared<UIDevice>();
}

void UIDevice::setProfile(UIDeviceProfile profile) {
    // Taken before the assignment below replaces the old profile.
    const auto previous = profile_.traitCollection();
    profile_ = std::move(profile);
    // Read from profile_, as the parameter has been moved from.
    Foundation::setMachineIdentifier(profile_.machineIdentifier);
    // Going from iPhone13 to iPhone15 changes the screen size but no trait, so the windows are not
    // told; going to iPhoneSE2 changes the scale from 3 to 2, so they are.
    if (profile_.traitCollection() != previous) UIWindow::updateTraitsOfWindows();
}

std::optional<Foundation::UUID> UIDevice::identifierForVendor() const {
    if (!profile_.hasVendorIdentifier) return std::nullopt;
    const auto directory = Foundation::Process::current().sandboxRoot() / "Library";
    const auto path = directory / ".vendor-identifier";
    {
        // The inner block closes the reader before the same path is opened for writing.
        std::ifstream in(path);
        std::string text;
        if (in && std::getline(in, text)) {
            // Text that does not parse counts as no identifier: a new one is made below and
            // replaces it.
            if (auto stored = Foundation::UUID::make(text)) return stored;
        }
    }
    Foundation::UUID made;
    std::error_code error;
    // The error code keeps this call from throwing; if the directory is missing, opening the file
    // fails and the check below reports it.
    std::filesystem::create_directories(directory, error);
    std::ofstream out(path, std::ios::trunc);
    out << made.uuidString() << '\n';
    if (!out) {
        Foundation::print("UIDevice: could not keep the vendor identifier in " + path.string());
    }
    // Returned even when it could not be stored, in which case a later call that finds no file
    // makes a different one.
    return made;
}

namespace {

// The root controller of each window and the controllers presented above it, in that order.
std::vector<std::shared_ptr<UIViewController>> windowControllers() {
    // Collected into a list of owning pointers first, so a controller that presents or dismisses
    // during its callback does not disturb the caller's loop.
    std::vector<std::shared_ptr<UIViewController>> controllers;
    const auto application = UIApplication::shared();
    if (!application) return controllers;
    for (const auto& window : application->windows()) {
        for (auto controller = window->rootViewController(); controller;
             controller = controller->presentedViewController())
            controllers.push_back(controller);
    }
    return controllers;
}

} // namespace

void UIDevice::setOrientation(UIDeviceOrientation orientation) {
    const bool changed = orientation_ != orientation;
    orientation_ = orientation;
    // Posted after the new value is stored, so observers that read orientation() see it.
    if (changed)
        Foundation::NotificationCenter::defaultCenter()->post(orientationDidChangeNotification);
    const bool isLandscape = UIDeviceOrientationIsLandscape(orientation);
    const bool turns = orientation == UIDeviceOrientation::portrait ||
                       orientation == UIDeviceOrientation::portraitUpsideDown || isLandscape;
    // From landscapeLeft to faceUp the interface stays landscape; portrait after that still counts
    // as a turn. From portrait to portraitUpsideDown there is no size change to tell.
    if (!turns || interfaceIsLandscape_ == isLandscape) return;
    interfaceIsLandscape_ = isLandscape;
    auto size = profile_.screenSize;
    // screenSize is kept in portrait, so 390 × 844 becomes 844 × 390 here.
    if (isLandscape) size = {size.height, size.width};
    const auto coordinator = Foundation::makeShared<UIViewControllerTransitionCoordinator>();
    for (const auto& controller : windowControllers())
        controller->viewWillTransition(size, coordinator);
}

void UIDevice::setValue(int value, const std::string& key) {
    // The range check keeps the cast below within the enumerators, 0 to 6.
    if (key != "orientation" || value < 0 || value > 6) return;
    setOrientation(static_cast<UIDeviceOrientation>(value));
}
