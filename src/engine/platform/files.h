#pragma once

#include "engine/core/error.h"

#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The file's bytes, or nothing when there is no such file. Throws when it is there but cannot be read, when
/// it is no plain file (a pipe, a device, a folder), or when it holds more than `maxBytes`; then without
/// waiting for it or reading it whole.
std::optional<std::string> ReadFile(const std::filesystem::path& path,
                                    std::size_t maxBytes = std::numeric_limits<std::size_t>::max());

/// As `ReadFile`, without a leading byte-order mark.
std::optional<std::string> ReadTextFile(const std::filesystem::path& path,
                                        std::size_t maxBytes = std::numeric_limits<std::size_t>::max());

/// A file that could not be written, with the system's reason.
class WriteError : public Error {
public:
    WriteError(const std::filesystem::path& path, std::error_code reason)
        : Error("Cannot write {}: {}", path.string(), reason.message()), reason(reason) {}

    std::error_code Reason() const { return reason; }

private:
    std::error_code reason;
};

/// Replaces the file in one move, once the new bytes are safely on the disk: after a crash or a full disk it
/// holds either all of the old content or all of the new. Makes the folder if need be. Throws `WriteError`.
void WriteFile(const std::filesystem::path& path, std::string_view content);

/// Removes the drafts that `WriteFile` left beside this file when a game was killed in the middle of a write,
/// and only those of games no longer running. Returns how many went; one that cannot go stays.
int RemoveStaleDrafts(const std::filesystem::path& path);

/// Renames whatever stands under this name, a file, a folder or a link (never what the link leads to), to
/// the first free one of `path` + `suffix`, `path.2` + `suffix`, `path.3` + `suffix` ... and returns that.
/// Returns nothing when nothing is there. Throws `std::filesystem::filesystem_error` when it cannot be moved.
std::optional<std::filesystem::path> SetAside(const std::filesystem::path& path, std::string_view suffix);

/// Makes the folder and those above it. Throws on failure.
void CreateFolder(const std::filesystem::path& path);

/// The folder that holds the running program.
std::filesystem::path ProgramFolder();

/// The baked assets: `data` beside the program, or `../share/ostrel` once installed. Throws when neither is
/// there.
std::filesystem::path FindAssetFolder(const std::filesystem::path& programFolder = ProgramFolder());

/// A claim on a file that only one holder at a time has, in this process or any other. The system lets go
/// of it when the process ends, however it ends, so that a game that was killed keeps nobody out.
class FileLock {
public:
    /// Makes the file, and its folder, if need be. Whatever else stands under its name (a folder, a link, a
    /// pipe) is moved aside, to a name that ends in ".damaged", and the file is made anew. A file that this
    /// user may not open stays. A link is never followed, and nothing waits.
    explicit FileLock(const std::filesystem::path& path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool IsHeld() const { return held; }

    /// Another holder has it.
    bool IsHeldElsewhere() const { return heldElsewhere; }

    /// The file system keeps no locks, so that nobody can hold one there.
    bool IsUnsupported() const { return unsupported; }

    /// The file is there, but this user may not open it: it may be another user's, and held by that user.
    bool IsClosed() const { return closed; }

    /// Why the lock is neither held nor held elsewhere nor unsupported, as when the folder cannot be written.
    std::error_code Failure() const { return failure; }

    /// Where what stood in the file's place went.
    const std::optional<std::filesystem::path>& SetAsideAs() const { return setAsideAs; }

private:
    void Take(const std::filesystem::path& path);

    int handle = -1;
    bool held = false;
    bool heldElsewhere = false;
    bool unsupported = false;
    bool closed = false;
    std::error_code failure;
    std::optional<std::filesystem::path> setAsideAs;
};

/// A new empty folder that is removed, with all it holds, when this object goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

} // namespace engine
