/*
 * Walks a path through its symbolic links one at a time, notes where the chain ends and what
 * stands there, and words a refusal when that is something other than a regular file or nothing.
 * The refusal text comes from the same walk that gives the caller the link's end. Nothing is
 * opened or created here, so the answer describes the moment of the look.
 */
#include "OutputPath.hpp"

#include "Messages.hpp"

namespace Tools {

PathStanding standingAt(const std::filesystem::path& path) {
    namespace fs = std::filesystem;
    constexpr int mostLinks = 40; // as the kernel follows at most
    PathStanding standing{path};
    for (int links = 0;; ++links) {
        std::error_code error;
        // The status of the link itself is asked for, not of what it points to, so each link is
        // seen and counted; a failed look ends the walk without throwing.
        standing.type = fs::symlink_status(standing.target, error).type();
        if (standing.type != fs::file_type::symlink) return standing;
        const auto target = fs::read_symlink(standing.target, error);
        if (error) {
            standing.type = fs::file_type::none;
            return standing;
        }
        // `links` counts the links already followed: forty are, and a forty-first ends the walk as
        // a loop.
        if (links == mostLinks) {
            standing.linkLoop = true;
            return standing;
        }
        // The joined path keeps any `..` for the file system to resolve: /a/b linking to ../c
        // gives /a/../c.
        standing.target = target.is_absolute() ? target : standing.target.parent_path() / target;
    }
}

bool PathStanding::isNothingOr(std::filesystem::file_type wanted) const {
    using std::filesystem::file_type;
    return !linkLoop && (type == wanted || type == file_type::not_found || type == file_type::none);
}

std::string PathStanding::described() const {
    using std::filesystem::file_type;
    if (linkLoop) return "is a loop of symbolic links";
    switch (type) {
    case file_type::regular: return "is a file";
    case file_type::directory: return "is a directory";
    case file_type::fifo: return "is a FIFO (a named pipe)";
    case file_type::character: return "is a character device";
    case file_type::block: return "is a block device";
    case file_type::socket: return "is a socket";
    case file_type::not_found:
    case file_type::none: return "does not exist";
    default: return "is not a regular file";
    }
}

std::optional<std::string> notAFile(const std::filesystem::path& out,
                                    std::filesystem::path* target) {
    const auto standing = standingAt(out);
    if (target) *target = standing.target;
    if (standing.isNothingOr(std::filesystem::file_type::regular)) return std::nullopt;
    std::string text = printable(out.string());
    if (standing.target != out) text += " (a link to " + printable(standing.target.string()) + ")";
    return text + " " + standing.described() + ", not a file";
}

} // namespace Tools
