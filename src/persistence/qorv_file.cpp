#include "persistence/qorv_file.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/platform/files.h"
#include "engine/platform/host.h"
#include "engine/platform/threads.h"

namespace ostrel {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view DamagedSuffix = ".damaged";

/// A folder where a file is to be written would refuse every write, of this game and the next: it is moved
/// aside as damaged. Whatever else stands there, a write replaces.
void MakeWayForFile(const fs::path& path) {
    std::error_code unknown;
    if (fs::is_directory(fs::symlink_status(path, unknown))) {
        engine::SetAside(path, DamagedSuffix);
    }
}

/// Replaces the copy that an earlier write left under the same suffix, so that copies never pile up.
void CopyAside(const fs::path& path, std::string_view suffix) {
    if (const std::optional<std::string> content = engine::ReadFile(path, QorvFile::MaxBytes)) {
        const fs::path copy = path.string() + std::string(suffix);
        MakeWayForFile(copy);
        engine::WriteFile(copy, *content);
    }
}

/// The system's reason for a write that failed, where it gave one.
std::error_code ReasonOf(const std::exception& error) {
    if (const auto* write = dynamic_cast<const engine::WriteError*>(&error)) {
        return write->Reason();
    }
    if (const auto* system = dynamic_cast<const std::system_error*>(&error)) {
        return system->code();
    }
    return std::make_error_code(std::errc::io_error);
}

} // namespace

QorvFile::QorvFile(const std::string& filename, const std::string& dir)
    : path(engine::Engine::Current().GetHost().DataFolder() / dir / filename),
      inFolderOfItsOwn(!dir.empty()) {}

void QorvFile::MakeFolder(const fs::path& folder) {
    // A link is followed: one that leads to a folder elsewhere is the player's, and stays.
    std::error_code error;
    const fs::file_status found = fs::status(folder, error);
    std::error_code unknown;
    const bool isThere = fs::exists(fs::symlink_status(folder, unknown));
    const bool leadsNowhere =
        found.type() == fs::file_type::not_found || error == std::errc::too_many_symbolic_link_levels;
    const bool isNoFolder = fs::exists(found) && !fs::is_directory(found);
    try {
        if (isThere && (leadsNowhere || isNoFolder)) {
            engine::SetAside(folder, DamagedSuffix);
        }
    } catch (const fs::filesystem_error&) {
        // The write that follows tells why it fails.
    }
    fs::create_directories(folder, unknown);
}

std::optional<std::string> QorvFile::Read() const {
    return engine::ReadTextFile(path, MaxBytes);
}

engine::Sequence QorvFile::Process() {
    if (!pending || Processing()) {
        co_return;
    }

    StartTask();

    // Never within the step that started it, so that the order of events does not depend on the disk.
    co_await engine::NextFrame();
    co_await engine::Until(
        [&] { return !Processing() || task.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    CollectTask();

    if (!pending) {
        WriteComplete.FireAndClear();
    }
}

void QorvFile::Flush() {
    CollectTask();
    if (pending) {
        StartTask();
        CollectTask();
    }
}

void QorvFile::StartTask() {
    auto write = [path = path, content = *std::exchange(pending, std::nullopt), damaged = damaged,
                  copySuffix = copySuffix, inFolderOfItsOwn = inFolderOfItsOwn] {
        engine::LowerThreadPriority();
        if (inFolderOfItsOwn) {
            MakeFolder(path.parent_path());
        }
        if (damaged) {
            engine::SetAside(path, DamagedSuffix);
        }
        if (!copySuffix.empty()) {
            CopyAside(path, copySuffix);
        }
        MakeWayForFile(path);
        engine::WriteFile(path, content);
    };
    task = std::async(std::launch::async, std::move(write));
}

void QorvFile::CollectTask() {
    if (!Processing()) {
        return;
    }

    try {
        task.get();
        damaged = false;
        copySuffix = {};
        failure.reset();
    } catch (const std::exception& error) {
        engine::LogError("Could not save {}: {}", path.string(), error.what());
        failure = ReasonOf(error);
    }
}

} // namespace ostrel
