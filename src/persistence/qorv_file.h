#pragma once

#include "engine/core/event.h"
#include "engine/scene/sequence.h"

#include <filesystem>
#include <future>
#include <optional>
#include <string_view>
#include <system_error>

namespace ostrel {

/// One file in the player's data folder: read at once, and written whole on a background thread.
/// One write runs at a time, and the newest content wins.
class QorvFile {
public:
    /// `dir` is relative to the data folder and may be empty.
    QorvFile(const std::string& filename, const std::string& dir);
    QorvFile(const QorvFile&) = delete;
    QorvFile& operator=(const QorvFile&) = delete;

    const std::filesystem::path& Path() const { return path; }

    /// Far beyond any real save, so that something else in a file's place is refused without being read.
    static constexpr std::size_t MaxBytes = std::size_t{16} << 20;

    /// Nothing when there is no file. Throws `engine::Error` when there is one that cannot be read, that is
    /// no plain file or that is larger than `MaxBytes`.
    std::optional<std::string> Read() const;

    /// Only hands the content over; `Process` writes it.
    void Write(std::string content) { pending = std::move(content); }

    /// Makes the folder, first moving aside, under a free name that ends in ".damaged", whatever stands in
    /// its place that is no folder and leads to none: a file, or a link that leads nowhere or to itself.
    /// Quietly leaves what it cannot mend to the write that follows, which tells why it fails.
    static void MakeFolder(const std::filesystem::path& folder);

    /// Has the next write move the present file aside, under a free name that ends in ".damaged". A folder
    /// that stands where the file or its kept copy is to be written is moved aside alike.
    void MarkDamaged() { damaged = true; }
    bool IsMarkedDamaged() const { return damaged; }

    /// Has the next write first copy the present file aside, as the one file that ends in ".mismatch": for a
    /// file that was read but is not what was saved.
    void MarkMismatched() { copySuffix = MismatchSuffix; }

    /// Has the next write first copy the present file aside as it was found, as the one file that ends in
    /// ".previous", unless a mismatch keeps it already. A value that a failing disk turned into another sound
    /// one can be told by nothing, so what the game found is kept until it is found again.
    void KeepAsFound() {
        if (copySuffix.empty()) {
            copySuffix = PreviousSuffix;
        }
    }

    static constexpr std::string_view MismatchSuffix = ".mismatch";
    static constexpr std::string_view PreviousSuffix = ".previous";

    /// Writes what is pending. Content that arrives meanwhile waits for the next call, and so does
    /// `WriteComplete`.
    engine::Sequence Process();

    /// From the start of a write until `Process` has collected it.
    bool Processing() const { return task.valid(); }

    /// Waits until everything handed over is on the disk.
    void Flush();

    /// Fires once the newest content is written, or has failed to be; a failure is logged.
    engine::Event<> WriteComplete;

    /// Why the last write failed; nothing once one has gone through.
    const std::optional<std::error_code>& Failure() const { return failure; }

private:
    void StartTask();
    void CollectTask();

    std::filesystem::path path;
    /// Below a folder of the data folder, which each write makes if need be.
    bool inFolderOfItsOwn = false;
    std::optional<std::string> pending;
    bool damaged = false;
    /// Empty when nothing is to be copied aside before the next write.
    std::string_view copySuffix;
    std::future<void> task;
    std::optional<std::error_code> failure;
};

} // namespace ostrel
