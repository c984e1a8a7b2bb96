#pragma once

#include <memory>

namespace ostrel {

/// Counts the loads that something waits for. Hand `Expect()` to each request as its callback, and then
/// wait for `IsDone`; a cache that answers inside the request does no harm.
class LoadCount {
public:
    auto Expect() {
        ++*outstanding;
        return [count = outstanding](const auto&...) { --*count; };
    }

    bool IsDone() const { return *outstanding <= 0; }

private:
    // Shared with the callbacks, which may outlive whoever asked.
    std::shared_ptr<int> outstanding = std::make_shared<int>(0);
};

} // namespace ostrel
