/*
 * Replaces files as a whole, sweeps away temporary files that interrupted writes left, and moves
 * damaged files to a free name. A write streams through a fixed-size buffer into a uniquely named
 * file in the target's own directory, is flushed to disk, and only then renamed over the target.
 * The sweep recognises those files by the same naming pattern that creates them, so the two must
 * change together. Apart from the process-wide set of paths already swept, calls share no state.
 * Failures of a write or a move surface as FileError carrying the system's error code.
 */
#include "Foundation/detail/StoredFile.hpp"

#include "Foundation/BoundedFile.hpp"
#include "Foundation/FileError.hpp"

#include <algorithm>
#include <array>
#include <exception>
#include <ostream>
#include <streambuf>
#include <cerrno>
#include <fcntl.h>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace Foundation::detail {
namespace {

// Call this before any other system call, cleanup included, since that may overwrite errno.
std::error_code lastError() {
    return {errno, std::generic_category()};
}

// The name stays in the target's directory so the later rename does not cross file systems. The
// suffix is an unsigned number in decimal, which is what isTemporaryNameOf accepts.
std::filesystem::path temporaryNameBeside(const std::filesystem::path& path) {
    std::random_device device;
    auto name = path.filename().string() + ".tmp-" + std::to_string(device());
    return path.parent_path() / name;
}

// write() may take fewer bytes than offered: if 40000 of 65536 go, the loop continues with the
// remaining 25536. An interrupted call moved nothing and is simply repeated.
void writeAll(int fd, std::string_view bytes, const std::filesystem::path& path) {
    while (!bytes.empty()) {
        const auto written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) throw FileError("could not write", path, lastError());
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

// The bytes an output stream writes, handed to `fd` a buffer at a time; the first failure is kept
// and thrown by `finish`, so a writer sees a stream that takes everything and the caller the error.
class DescriptorBuffer final : public std::streambuf {
public:
    // Both the descriptor and the path are borrowed: the caller closes the one and must keep the
    // other alive as long as the buffer.
    DescriptorBuffer(int fd, const std::filesystem::path& path) : fd_(fd), path_(path) {
        setp(buffer_.data(), buffer_.data() + buffer_.size());
    }
    // Must be called once writing ends: destroying the buffer does not flush it, so the last
    // partial block and any kept error would be lost.
    void finish() {
        flushBuffer();
        if (failure_) std::rethrow_exception(failure_);
    }

protected:
    // Flushing first empties the buffer, so there is always room for `c`. An end-of-file argument
    // only asks for the flush, and not_eof turns it into a value that means success.
    int_type overflow(int_type c) override {
        flushBuffer();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }
    int sync() override {
        flushBuffer();
        return 0;
    }

private:
    void flushBuffer() {
        const auto size = static_cast<std::size_t>(pptr() - pbase());
        // An ostream swallows exceptions from its buffer and merely sets badbit, hence the kept
        // exception. After a failure later bytes are dropped, while the reset below still makes
        // room for them.
        if (size > 0 && !failure_) {
            try {
                writeAll(fd_, std::string_view(pbase(), size), path_);
            } catch (...) {
                failure_ = std::current_exception();
            }
        }
        setp(buffer_.data(), buffer_.data() + buffer_.size());
    }

    int fd_;
    const std::filesystem::path& path_;
    std::array<char, 1 << 16> buffer_{};
    std::exception_ptr failure_;
};

} // namespace

bool isTemporaryNameOf(const std::filesystem::path& path, std::string_view name) {
    const auto prefix = path.filename().string() + ".tmp-";
    // For "a.json", "a.json.tmp-42" matches, while "a.json.tmp-" has no digits and "a.json.tmp-4b"
    // has a letter, so both are refused.
    if (name.size() <= prefix.size() || !name.starts_with(prefix)) return false;
    name.remove_prefix(prefix.size());
    return std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::size_t removeLeftovers(const std::filesystem::path& folder,
                            const std::function<bool(std::string_view)>& isLeftover,
                            std::chrono::seconds age) {
    std::size_t removed = 0;
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    if (error) return 0;
    const auto now = std::chrono::system_clock::now();
    for (const auto& entry : entries) {
        const auto name = entry.path().filename().string();
        if (!isLeftover(name)) continue;
        struct stat status {};
        // lstat judges a symbolic link itself, not what it points to. An entry that has vanished
        // since it was listed is skipped here too.
        if (::lstat(entry.path().c_str(), &status) != 0 || status.st_uid != ::geteuid()) continue;
        const auto changed = std::chrono::system_clock::time_point(
            std::chrono::seconds(status.st_mtim.tv_sec) +
            std::chrono::duration_cast<std::chrono::system_clock::duration>(
                std::chrono::nanoseconds(status.st_mtim.tv_nsec)));
        // A modification time in the future gives a negative difference, so with a positive `age`
        // such an entry stays.
        if (now - changed < age) continue;
        std::error_code ignored;
        // remove_all counts everything it deletes, but a folder with three files adds just one to
        // the result.
        if (std::filesystem::remove_all(entry.path(), ignored) > 0) ++removed;
    }
    return removed;
}

void removeLeftoversOnce(const std::filesystem::path& path) {
    // Never destroyed: a store written while the process ends (its clock kept at exit) still
    // asks, after the statics built before it are gone.
    static auto& mutex = *new std::mutex;
    static auto& swept = *new std::set<std::filesystem::path>;
    {
        std::lock_guard lock(mutex);
        // The path is marked before the sweep, which runs without the lock. Paths compare as
        // spelled, so "a.json" and "./a.json" are swept separately.
        if (!swept.insert(path).second) return;
    }
    const auto parent = path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path();
    removeLeftovers(parent, [&path](std::string_view name) { return isTemporaryNameOf(path, name); });
}

void writeAtomically(const std::filesystem::path& path, std::string_view bytes,
                     std::filesystem::perms mode) {
    writeAtomically(path, [bytes](std::ostream& out) { out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())); },
                    mode);
}

void writeAtomically(const std::filesystem::path& path,
                     const std::function<void(std::ostream&)>& write, std::filesystem::perms mode) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    if (error) throw FileError("could not create the directory of", path, error);

    const auto temporary = temporaryNameBeside(path);
    // O_EXCL makes an existing file of that name an error instead of writing into it.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                          static_cast<mode_t>(mode));
    if (fd < 0) throw FileError("could not create", temporary, lastError());
    try {
        // The umask may have narrowed the mode; the file gets exactly what was asked.
        if (::fchmod(fd, static_cast<mode_t>(mode)) != 0)
            throw FileError("could not set the mode of", temporary, lastError());
        DescriptorBuffer buffer(fd, temporary);
        std::ostream out(&buffer);
        write(out);
        // Has to precede fsync, which covers only bytes already handed to the descriptor.
        buffer.finish();
        if (::fsync(fd) != 0) throw FileError("could not flush", temporary, lastError());
    } catch (...) {
        ::close(fd);
        ::unlink(temporary.c_str());
        throw;
    }
    // Kept outside the try block, whose handler closes the descriptor too; it must not be closed
    // twice.
    if (::close(fd) != 0) {
        const auto code = lastError();
        ::unlink(temporary.c_str());
        throw FileError("could not close", temporary, code);
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const auto code = lastError();
        ::unlink(temporary.c_str());
        throw FileError("could not replace", path, code);
    }
    // The rename is durable once the directory is flushed; the new file is in place either way.
    const auto parent =
        path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path();
    if (const int directory = ::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        directory >= 0) {
        ::fsync(directory);
        ::close(directory);
    }
    // By now this write's own temporary name is gone through the rename, so only other writes'
    // files can match.
    removeLeftoversOnce(path);
}

std::string readFile(const std::filesystem::path& path) {
    // The bound is the longest length a string can have, so in practice no size limit applies.
    return readFileWithin(path, std::string().max_size());
}

std::filesystem::path setAside(const std::filesystem::path& path) {
    // With ".corrupt-1" taken and ".corrupt-2" free, the second round moves the file to
    // ".corrupt-2".
    for (int n = 1;; ++n) {
        auto aside = path;
        aside += ".corrupt-" + std::to_string(n);
        std::error_code error;
        if (std::filesystem::exists(aside, error) || error) {
            if (error) throw FileError("could not look at", aside, error);
            continue;
        }
        // link() + unlink() rather than rename(), so an aside file that appeared meanwhile is
        // never replaced.
        if (::link(path.c_str(), aside.c_str()) != 0) {
            // Another file took the name after the check above, so the next number is tried.
            if (errno == EEXIST) continue;
            if (errno != EPERM && errno != ENOTSUP && errno != EXDEV)
                throw FileError("could not set aside", path, lastError());
            // No hard links on this file system: the free name was checked just above.
            if (::rename(path.c_str(), aside.c_str()) != 0)
                throw FileError("could not set aside", path, lastError());
            return aside;
        }
        if (::unlink(path.c_str()) != 0) throw FileError("could not remove", path, lastError());
        return aside;
    }
}

} // namespace Foundation::detail
