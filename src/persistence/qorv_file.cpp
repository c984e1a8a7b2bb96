#include "persistence/qorv_file.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/platform/files.h"
#include "engine/platform/host.h"
#include "engine/platform/threads.h"

namespace ostrel {

namespace {

/// Replaces the copy that an earlier write left under the same suffix, so that copies never pile up.
void CopyAside(const std::filesystem::path& path, std::string_view suffix) {
    if (const std::optional<std::string> content = engine::ReadFile(path, QorvFile::MaxBytes)) {
        engine::WriteFile(path.string() + std::string(suffix), *content);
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
    : path(engine::Engine::Current().GetHost().DataFolder() / dir / filename) {}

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
                  copySuffix = copySuffix] {
        engine::LowerThreadPriority();
        if (damaged) {
            engine::SetAside(path, ".damaged");
        }
        if (!copySuffix.empty()) {
            CopyAside(path, copySuffix);
        }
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
