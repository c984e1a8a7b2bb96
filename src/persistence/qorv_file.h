#pragma once

#include "engine/core/event.h"
#include "engine/scene/sequence.h"

#include <filesystem>
#include <future>
#include <optional>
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

    /// Nothing when there is no file. Throws `engine::Error` when there is one that cannot be read.
    std::optional<std::string> Read() const;

    /// Only hands the content over; `Process` writes it.
    void Write(std::string content) { pending = std::move(content); }

    /// Has the next write move the present file aside, under a free name that ends in ".damaged".
    void MarkDamaged() { damaged = true; }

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
    std::optional<std::string> pending;
    bool damaged = false;
    std::future<void> task;
    std::optional<std::error_code> failure;
};

} // namespace ostrel
