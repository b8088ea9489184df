#pragma once
// Writes a recording as a lossless video (FFV1 in Matroska or AVI, chosen by the extension), so
// that reading it back gives the same colours and the same frame times. The file is written under
// a temporary name beside the target and renamed over it when complete.

#include <filesystem>
#include <functional>

namespace RecordingGenerator {

class FingertipRecording;

// Throws RecordingWriteError when the extension is not .mkv or .avi, the directory is missing or
// the encoder fails. `progress`, when given, is called with the number of frames written so far.
void writeRecording(const FingertipRecording& recording, const std::filesystem::path& path,
                    const std::function<void(std::size_t framesWritten)>& progress = {});

} // namespace RecordingGenerator
