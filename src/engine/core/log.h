#pragma once

#include "engine/core/event.h"

#include <fmt/core.h>

#include <string>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// Main thread only: a worker hands its failures back instead of logging them.
void Log(LogLevel level, const std::string& message);

/// Fires for every message. While nobody listens, messages go to the standard error stream.
Event<LogLevel, const std::string&>& OnLog();

/// Writes a message to the standard error stream, for a listener that wants it there as well.
void PrintLog(LogLevel level, const std::string& message);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace engine
