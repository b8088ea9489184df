/*
 * Encodes a recording's frames in parallel and puts them into one file in order. Workers claim
 * indexes from a shared counter, render and encode each frame into its ring slot and mark it
 * ready; the calling thread waits for the slot of the next index, stores the frame and releases
 * the slot, which lets a worker reuse it. One mutex and one condition variable guard this
 * exchange. The result reaches the target path by a rename once the file is finished.
 */
#include "RecordingGenerator/RecordingWriter.hpp"

#include "RecordingGenerator/FingertipRecording.hpp"
#include "RecordingGenerator/GeneratorError.hpp"

#include "RecordingGenerator/detail/LosslessVideoFile.hpp"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace RecordingGenerator {
namespace {

using detail::LosslessVideoFile;

// Frames drawn and encoded on worker threads (an encoder each), a few ahead of the file, each
// into the reused frame of its slot in a ring; the file stores them in order on the calling thread.
class FramePipeline {
public:
    // Threads start last, in the constructor body, when the slots, encoders, mutex and counters
    // they use all exist.
    FramePipeline(const FingertipRecording& recording, const LosslessVideoFile& file,
                  std::size_t width, std::size_t height)
        : recording_(recording), slots_(2 * workerCount()) {
        for (auto& slot : slots_)
            slot.frame = std::make_unique<LosslessVideoFile::Frame>(width, height);
        for (std::size_t w = 0; w < workerCount(); ++w)
            encoders_.push_back(file.makeEncoder());
        for (std::size_t w = 0; w < workerCount(); ++w)
            workers_.emplace_back([this, encoder = encoders_[w].get()] { work(*encoder); });
    }
    FramePipeline(const FramePipeline&) = delete;
    FramePipeline& operator=(const FramePipeline&) = delete;
    // Workers may be waiting for a free slot, so they are told to stop and woken before the join;
    // one in the middle of a frame completes it first.
    ~FramePipeline() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
        for (auto& worker : workers_)
            worker.join();
    }

    // Frame `index`, valid until release(index). Frames are taken in order.
    LosslessVideoFile::Frame& waitFor(std::size_t index) {
        std::unique_lock lock(mutex_);
        auto& slot = slots_[index % slots_.size()];
        // A worker's failure is rethrown here on the calling thread, even if the wanted frame is
        // ready; without this test a frame that never comes would be waited for without end.
        changed_.wait(lock, [&] { return failure_ || (slot.ready && slot.index == index); });
        if (failure_) std::rethrow_exception(failure_);
        return *slot.frame;
    }

    void release(std::size_t index) {
        {
            const std::lock_guard lock(mutex_);
            slots_[index % slots_.size()].ready = false;
            // Moves the window on: with 14 slots and frames 0 to 2 released, workers may take
            // frames up to 16, while 17 must wait because it shares slot 3.
            written_ = index + 1;
        }
        changed_.notify_all();
    }

private:
    struct Slot {
        std::unique_ptr<LosslessVideoFile::Frame> frame;
        std::size_t index = 0;
        bool ready = false;
    };

    // hardware_concurrency() may return 0, which counts as one worker; 8 cores give 7 workers and
    // 14 slots, leaving a core for the calling thread.
    static std::size_t workerCount() {
        const auto cores = std::thread::hardware_concurrency();
        return std::clamp<std::size_t>(cores > 1 ? cores - 1 : 1, 1, 8);
    }

    void work(LosslessVideoFile::Encoder& encoder) {
        try {
            for (;;) {
                std::size_t index = 0;
                {
                    std::unique_lock lock(mutex_);
                    // A slot is free once the frame that used it before has been written.
                    changed_.wait(lock, [&] {
                        return stopping_ || next_ >= recording_.frameCount() ||
                               next_ < written_ + slots_.size();
                    });
                    if (stopping_ || next_ >= recording_.frameCount()) return;
                    index = next_++;
                }
                // No lock is held while drawing: the window keeps two claimed frames from sharing
                // a slot, and the writer leaves the frame alone until `ready` is set.
                auto& slot = slots_[index % slots_.size()];
                recording_.renderFrame(index, slot.frame->bytes(), slot.frame->bytesPerRow());
                encoder.encode(*slot.frame, index);
                {
                    const std::lock_guard lock(mutex_);
                    slot.index = index;
                    slot.ready = true;
                }
                // Writer and workers wait on the same condition variable, so waking just one
                // thread could pick one that cannot go on.
                changed_.notify_all();
            }
        } catch (...) {
            {
                const std::lock_guard lock(mutex_);
                // The first failure is kept; other workers go on until the destructor stops them,
                // the ring is full or no frame is left.
                if (!failure_) failure_ = std::current_exception();
            }
            changed_.notify_all();
        }
    }

    const FingertipRecording& recording_;
    std::vector<Slot> slots_;
    std::vector<std::unique_ptr<LosslessVideoFile::Encoder>> encoders_;
    std::vector<std::thread> workers_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::size_t next_ = 0;    // the next frame a worker takes
    std::size_t written_ = 0; // frames the encoder has taken and let go
    bool stopping_ = false;
    std::exception_ptr failure_;
};

} // namespace

void writeRecording(const FingertipRecording& recording, const std::filesystem::path& path,
                    const std::function<void(std::size_t framesWritten)>& progress) {
    // The comparison is case-sensitive: ".MKV" is refused.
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
    try {
        LosslessVideoFile file(partial, options.width, options.height, options.framesPerSecond);
        // Declared after the file, so destroyed before it: the threads are joined while the file
        // still exists. Both are gone before a handler below runs, so the partial file is closed
        // by the time it is removed.
        FramePipeline frames(recording, file, options.width, options.height);
        for (std::size_t index = 0; index < recording.frameCount(); ++index) {
            file.write(frames.waitFor(index));
            frames.release(index);
            if (progress) progress(index + 1);
        }
        file.finish();
    } catch (const detail::LosslessVideoError& failure) {
        std::filesystem::remove(partial, error);
        throw RecordingWriteError(path, std::string("the lossless video encoder cannot write it (") +
                                            failure.what() + ")");
    } catch (...) {
        std::filesystem::remove(partial, error);
        throw;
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
