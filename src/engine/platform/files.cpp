#include "engine/platform/files.h"

#include "engine/core/error.h"

#include <SDL.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr size_t ReadChunkBytes = 64 * 1024;

using File = std::unique_ptr<std::FILE, decltype([](std::FILE* file) { std::fclose(file); })>;

/// Closes a file handle when it goes; a negative one stands for none.
class Handle {
public:
    explicit Handle(int handle) : handle(handle) {}
    ~Handle() {
        if (handle >= 0) {
            close(handle);
        }
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

private:
    int handle;
};

std::error_code LastError() {
    return {errno, std::generic_category()};
}

std::error_code WriteAndFlush(const fs::path& path, std::string_view content) {
    const File file(std::fopen(path.c_str(), "wb"));
    const bool written =
        file && (content.empty() || std::fwrite(content.data(), content.size(), 1, file.get()) == 1) &&
        std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
    return written ? std::error_code() : LastError();
}

/// Makes a rename last through a power cut. Some file systems cannot, and the file is whole either way.
void FlushFolder(const fs::path& folder) {
    const int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (handle >= 0) {
        fsync(handle);
        close(handle);
    }
}

/// The lock file that stands under a name, open for reading, or made there; or else whether something else
/// stands there, or why neither could be told.
struct LockFile {
    int handle = -1;
    bool isNoLockFile = false;

    /// A plain file that this user may not open, which may be another user's lock.
    bool isClosed = false;
    std::error_code error;
};

/// Not handed to the programs that the game starts, such as a browser, which would keep it after the game;
/// and only read, which leaves the disk free to be made read-only under the game.
LockFile OpenLockFile(const fs::path& path) {
    // Looked at before it is opened: a pipe would hold the game up, and a device may do anything when opened.
    struct stat found {};
    if (lstat(path.c_str(), &found) != 0) {
        if (errno != ENOENT) {
            return {.error = LastError()};
        }
        const int made = open(path.c_str(), O_RDONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (made >= 0) {
            return {.handle = made};
        }

        // Another copy made it meanwhile.
        if (errno != EEXIST || lstat(path.c_str(), &found) != 0) {
            return {.error = LastError()};
        }
    }
    if (!S_ISREG(found.st_mode)) {
        return {.isNoLockFile = true};
    }

    const int opened = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (opened < 0) {
        const std::error_code error = LastError();
        if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted) {
            return {.isClosed = true, .error = error};
        }

        // Replaced by a link between the look and the opening.
        return error == std::errc::too_many_symbolic_link_levels ? LockFile{.isNoLockFile = true}
                                                                 : LockFile{.error = error};
    }

    // Replaced between the look and the opening.
    struct stat status {};
    if (fstat(opened, &status) != 0 || !S_ISREG(status.st_mode) || status.st_ino != found.st_ino ||
        status.st_dev != found.st_dev) {
        close(opened);
        return {.isNoLockFile = true};
    }
    return {.handle = opened};
}

int LockAtOnce(int handle) {
    int result = 0;
    do {
        result = flock(handle, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    return result;
}

/// Holds the folder's own lock while it stands, waiting for it a little; where it cannot be had, nothing.
class FolderLock {
public:
    explicit FolderLock(const fs::path& folder)
        : handle(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        constexpr int Tries = 200;
        constexpr useconds_t PauseMicroseconds = 10'000;
        for (int tries = Tries; handle >= 0 && tries > 0 && LockAtOnce(handle) != 0 && errno == EWOULDBLOCK;
             --tries) {
            usleep(PauseMicroseconds);
        }
    }
    ~FolderLock() {
        if (handle >= 0) {
            close(handle);
        }
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int handle;
};

} // namespace

std::optional<std::string> ReadFile(const fs::path& path, std::size_t maxBytes) {
    // Without waiting, so that a pipe in the file's place cannot hold the game up; a plain file never waits.
    const int handle = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0 && (errno == ENOENT || errno == ENOTDIR)) {
        return std::nullopt;
    }
    const Handle file(handle);

    struct stat status {};
    if (handle < 0 || fstat(handle, &status) != 0) {
        const std::error_code error = LastError();
        throw Error("Cannot read {}: {}", path.string(), error.message());
    }
    if (!S_ISREG(status.st_mode)) {
        throw Error("Cannot read {}: it is not a plain file", path.string());
    }
    if (static_cast<std::uintmax_t>(status.st_size) > maxBytes) {
        throw Error("Cannot read {}: it holds {} bytes, more than {}", path.string(), status.st_size,
                    maxBytes);
    }

    // The file may grow while it is read.
    std::string content;
    std::array<char, ReadChunkBytes> chunk;
    for (;;) {
        const ssize_t read = ::read(handle, chunk.data(), chunk.size());
        if (read < 0 && errno == EINTR) {
            continue;
        }
        if (read < 0) {
            const std::error_code error = LastError();
            throw Error("Cannot read {}: {}", path.string(), error.message());
        }
        if (read == 0) {
            return content;
        }
        if (static_cast<std::size_t>(read) > maxBytes - content.size()) {
            throw Error("Cannot read {}: it holds more than {} bytes", path.string(), maxBytes);
        }
        content.append(chunk.data(), static_cast<std::size_t>(read));
    }
}

std::optional<std::string> ReadTextFile(const fs::path& path, std::size_t maxBytes) {
    std::optional<std::string> text = ReadFile(path, maxBytes);
    if (text && text->starts_with(ByteOrderMark)) {
        text->erase(0, ByteOrderMark.size());
    }
    return text;
}

void WriteFile(const fs::path& path, std::string_view content) {
    const fs::path folder = fs::absolute(path).parent_path();
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        throw WriteError(path, error);
    }

    // Named for the process, so that two running games never write into one draft.
    const fs::path draft = fmt::format("{}.{}.tmp", path.string(), getpid());
    error = WriteAndFlush(draft, content);
    if (!error) {
        fs::rename(draft, path, error);
    }

    if (error) {
        std::remove(draft.c_str());
        throw WriteError(path, error);
    }
    FlushFolder(folder);
}

int RemoveStaleDrafts(const fs::path& path) {
    const std::string prefix = path.filename().string() + ".";
    constexpr std::string_view suffix = ".tmp";

    int removed = 0;
    std::error_code error;
    for (fs::directory_iterator entry(path.parent_path(), error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (name.size() <= prefix.size() + suffix.size() || !name.starts_with(prefix) ||
            !name.ends_with(suffix)) {
            continue;
        }

        // Only a draft of the form `WriteFile` makes, by a game that is no longer running.
        const std::string_view number =
            std::string_view(name).substr(prefix.size(), name.size() - prefix.size() - suffix.size());
        if (number.size() > 9 || !std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; })) {
            continue;
        }
        const pid_t writer = std::stoi(std::string(number));
        if (writer <= 0 || writer == getpid() || kill(writer, 0) == 0 || errno != ESRCH) {
            continue;
        }

        std::error_code ignored;
        removed += fs::remove(entry->path(), ignored) ? 1 : 0;
    }
    return removed;
}

std::optional<fs::path> SetAside(const fs::path& path, std::string_view suffix) {
    // Looked at without following a link, so that a link that leads nowhere, or to itself, is moved as well.
    const auto isThere = [](const fs::path& name) { return fs::exists(fs::symlink_status(name)); };
    if (!isThere(path)) {
        return std::nullopt;
    }

    fs::path name = path.string() + std::string(suffix);
    for (int number = 2; isThere(name); ++number) {
        name = fmt::format("{}.{}{}", path.string(), number, suffix);
    }
    fs::rename(path, name);
    return name;
}

void CreateFolder(const fs::path& path) {
    std::error_code error;
    fs::create_directories(path, error);
    if (error) {
        throw Error("Cannot create the folder {}: {}", path.string(), error.message());
    }
}

fs::path ProgramFolder() {
    const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetBasePath(), SDL_free);
    if (!folder) {
        throw Error("Cannot tell where the program is: {}", SDL_GetError());
    }

    // The name ends in a separator, which this drops.
    return fs::path(folder.get()).parent_path();
}

fs::path FindAssetFolder(const fs::path& programFolder) {
    const fs::path built = programFolder / "data";
    const fs::path installed = programFolder.parent_path() / "share" / "ostrel";

    for (const fs::path& folder : {built, installed}) {
        std::error_code ignored;
        if (fs::is_directory(folder, ignored)) {
            return folder;
        }
    }
    throw Error("The game's data is missing: it is neither in {} nor in {}", built.string(),
                installed.string());
}

FileLock::FileLock(const fs::path& path) {
    std::error_code ignored;
    fs::create_directories(path.parent_path(), ignored);

    LockFile found = OpenLockFile(path);
    if (found.isNoLockFile) {
        // Two copies that start at once must not each move the other's new lock aside: one at a time looks
        // again and moves what it finds.
        const FolderLock oneAtATime(path.parent_path());
        found = OpenLockFile(path);
        if (found.isNoLockFile) {
            try {
                setAsideAs = SetAside(path, ".damaged");
            } catch (const fs::filesystem_error& error) {
                failure = error.code();
                return;
            }
            found = OpenLockFile(path);
        }
    }

    handle = found.handle;
    closed = found.isClosed;
    failure = found.isNoLockFile ? std::make_error_code(std::errc::file_exists) : found.error;
    if (handle >= 0) {
        Take(path);
    }
}

void FileLock::Take(const fs::path& path) {
    // A lock of the open file, not of the process: a second holder in the same process is kept out as well.
    int result = LockAtOnce(handle);

    // Some network file systems lock only a file that is open for writing.
    if (result != 0 && errno == EBADF) {
        const int writable = open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (writable >= 0) {
            close(handle);
            handle = writable;
            result = LockAtOnce(handle);
        }
    }

    const std::error_code error = result == 0 ? std::error_code() : LastError();
    held = result == 0;
    heldElsewhere = error == std::errc::operation_would_block;
    unsupported = error == std::errc::no_lock_available || error == std::errc::operation_not_supported ||
                  error == std::errc::function_not_supported || error == std::errc::invalid_argument;
    if (!held && !heldElsewhere && !unsupported) {
        failure = error;
    }
}

FileLock::~FileLock() {
    if (handle >= 0) {
        close(handle);
    }
}

TemporaryFolder::TemporaryFolder() {
    std::string name = fs::temp_directory_path() / "ostrel-XXXXXX";
    if (!mkdtemp(name.data())) {
        throw Error("Cannot create the folder {}: {}", name, LastError().message());
    }
    path = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

} // namespace engine
