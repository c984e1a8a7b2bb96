/*
 * Hands each message to the listeners of one shared event, or prints it to the error stream itself
 * when that event is not armed.
 */
#include "engine/core/log.h"

#include "engine/core/enum_names.h"

namespace engine {

void Log(LogLevel level, const std::string& message) {
    if (OnLog().IsArmed()) {
        OnLog().Fire(level, message);
    } else {
        PrintLog(level, message);
    }
}

Event<LogLevel, const std::string&>& OnLog() {
    static Event<LogLevel, const std::string&> event;
    return event;
}

void PrintLog(LogLevel level, const std::string& message) {
    fmt::print(stderr, "{}: {}\n", EnumName(level), message);
}

} // namespace engine
