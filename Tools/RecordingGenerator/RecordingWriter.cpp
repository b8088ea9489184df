#include "RecordingGenerator/RecordingWriter.hpp"

#include "RecordingGenerator/FingertipRecording.hpp"
#include "RecordingGenerator/GeneratorError.hpp"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

#include <system_error>

namespace RecordingGenerator {

void writeRecording(const FingertipRecording& recording, const std::filesystem::path& path,
                    const std::function<void(std::size_t framesWritten)>& progress) {
    const auto extension = path.extension().string();
    if (extension != ".mkv" && extension != ".avi") {
        throw RecordingWriteError(path, "the file name must end in .mkv or .avi");
    }
    const auto directory = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    std::error_code error;
    if (!std::filesystem::is_directory(directory, error)) {
        throw RecordingWriteError(path, "no such directory");
    }
    // The container is chosen by the extension, so the temporary name keeps it.
    const auto partial = directory / ("." + path.stem().string() + ".partial" + extension);

    const auto& options = recording.options();
    const cv::Size size(static_cast<int>(options.width), static_cast<int>(options.height));
    {
        cv::VideoWriter writer;
        if (!writer.open(partial.string(), cv::CAP_FFMPEG,
                         cv::VideoWriter::fourcc('F', 'F', 'V', '1'), options.framesPerSecond, size,
                         true)) {
            std::filesystem::remove(partial, error);
            throw RecordingWriteError(path, "the lossless video encoder cannot write it");
        }
        cv::Mat bgr;
        for (std::size_t index = 0; index < recording.frameCount(); ++index) {
            const auto frame = recording.frame(index);
            const cv::Mat bgra(size, CV_8UC4, frame->mutableBytes().data(), frame->bytesPerRow());
            cv::cvtColor(bgra, bgr, cv::COLOR_BGRA2BGR);
            writer.write(bgr);
            if (progress) progress(index + 1);
        }
        writer.release();
    }
    if (!std::filesystem::exists(partial, error) ||
        std::filesystem::file_size(partial, error) == 0) {
        std::filesystem::remove(partial, error);
        throw RecordingWriteError(path, "the encoder wrote nothing");
    }
    std::filesystem::rename(partial, path, error);
    if (error) {
        const auto problem = error.message();
        std::filesystem::remove(partial, error);
        throw RecordingWriteError(path, problem);
    }
}

} // namespace RecordingGenerator
