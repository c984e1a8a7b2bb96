#pragma once

#include <fmt/core.h>

#include <stdexcept>

namespace engine {

/// A failure with a message fit to show a person. One that nobody catches ends the program with that message.
class Error : public std::runtime_error {
public:
    template <class... Args>
    explicit Error(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

} // namespace engine
