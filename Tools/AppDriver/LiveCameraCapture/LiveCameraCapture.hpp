#pragma once
// The capture of a camera of this machine through OpenCV's video module, in a module of its own
// (libvitalune_live_camera.so) that the program loads only when a live camera is asked for: the
// video module and the codecs it links stay out of every other run. Its interface is plain C, so
// the module holds none of the program's own libraries.

#include <cstddef>

extern "C" {

// Where a frame of `width` x `height` BGRA pixels goes: the first byte, with its row length in
// `bytesPerRow`; `context` is the caller's.
using VitaluneLiveCameraBuffer = unsigned char* (*)(void* context, int width, int height,
                                                     std::size_t* bytesPerRow);

// The camera with this device number (0 for /dev/video0), or null when it cannot be opened.
void* vitaluneLiveCameraOpen(int deviceNumber);
// Grabs the next frame into the buffer `buffer` hands out; 0 when none came.
int vitaluneLiveCameraRead(void* camera, VitaluneLiveCameraBuffer buffer, void* context);
void vitaluneLiveCameraClose(void* camera);

}

// The module's file name, and the names of its functions.
inline constexpr const char* vitaluneLiveCameraModule = "libvitalune_live_camera.so";
inline constexpr const char* vitaluneLiveCameraOpenName = "vitaluneLiveCameraOpen";
inline constexpr const char* vitaluneLiveCameraReadName = "vitaluneLiveCameraRead";
inline constexpr const char* vitaluneLiveCameraCloseName = "vitaluneLiveCameraClose";
