#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

/// What a suspended sequence is waiting for.
struct Wait {
    enum class Kind { Time, EndOfFrame, Condition };

    Kind kind = Kind::Time;
    float seconds = 0.0f;
    std::function<bool()> condition;
};

/// One started sequence, with the sequences that it awaits inside it.
struct SequenceRun {
    SequenceRun() = default;
    SequenceRun(const SequenceRun&) = delete;
    SequenceRun& operator=(const SequenceRun&) = delete;
    ~SequenceRun() { Stop(); }

    void Resume();

    /// From inside, the sequence goes on to its next wait and ends there.
    void Stop();

    std::coroutine_handle<> outermost;
    std::coroutine_handle<> innermost;
    std::exception_ptr failure;
    bool executing = false;
    bool ended = false;

    Wait wait;
    std::int64_t earliestFrame = 0;
    std::int64_t waitingSincePass = 0;
};

/// The return type of a method that waits: `co_await Seconds(1)`, `NextFrame()`, `EndOfFrame()`,
/// `Until(...)`, another sequence, or the handle of a started one. A component runs it with `Start`.
/// Take its parameters by value, since it outlives the call, and never make one of a lambda that captures.
class [[nodiscard]] Sequence {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct ReturnToCaller {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) const noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() const { run->failure = std::current_exception(); }

        SequenceRun* run = nullptr;
        std::coroutine_handle<> caller;
    };

    Sequence(Sequence&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    ~Sequence();

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Handle caller) const;
    void await_resume() const {}

private:
    friend class SequenceScheduler;

    explicit Sequence(Handle handle) : handle(handle) {}

    Handle handle;
};

/// Waits that many seconds of game time, and at least until the next step.
class [[nodiscard]] Seconds {
public:
    explicit Seconds(float seconds) : seconds(seconds) {}

    bool await_ready() const { return false; }
    void await_suspend(Sequence::Handle caller) const;
    void await_resume() const {}

private:
    float seconds;
};

inline Seconds NextFrame() {
    return Seconds(0.0f);
}

/// Waits until after this step's layout or, from there, until after the next step's.
struct [[nodiscard]] EndOfFrame {
    bool await_ready() const { return false; }
    void await_suspend(Sequence::Handle caller) const;
    void await_resume() const {}
};

namespace detail {

/// False when the sequence can go on at once.
bool SuspendUntil(Sequence::Handle caller, std::function<bool()> condition);

} // namespace detail

/// Tests the condition at once and then once a step.
template <class Condition>
class [[nodiscard]] Until {
public:
    // GCC 12 destroys the captures of a lambda inside a co_await twice.
    static_assert(std::is_trivially_destructible_v<Condition>,
                  "capture with [&]: a sequence's variables outlive its waits");

    explicit Until(Condition condition) : condition(condition) {}

    bool await_ready() const { return false; }
    bool await_suspend(Sequence::Handle caller) const { return detail::SuspendUntil(caller, condition); }
    void await_resume() const {}

private:
    Condition condition;
};

/// Names a started sequence. Letting go of it does not stop the sequence.
class SequenceHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::weak_ptr<SequenceRun> run) : run(std::move(run)) {}

    bool IsRunning() const;
    void Stop() const;

    bool await_ready() const { return false; }
    bool await_suspend(Sequence::Handle caller) const;
    void await_resume() const {}

private:
    std::weak_ptr<SequenceRun> run;
};

/// Resumes the waiting sequences, in the order in which they were started.
class SequenceScheduler {
public:
    /// Takes the sequence over without running it yet.
    std::shared_ptr<SequenceRun> Adopt(Sequence sequence);

    /// Runs it up to its next wait.
    void Advance(SequenceRun& run);

    void BeginFrame() { ++frame; }
    void ResumeDue() { RunPass(false); }
    void ResumeAtEndOfFrame() { RunPass(true); }

private:
    void RunPass(bool endOfFrame);
    bool IsDue(const SequenceRun& run, bool endOfFrame) const;

    std::vector<std::shared_ptr<SequenceRun>> runs;
    std::int64_t frame = 0;
    std::int64_t pass = 0;
};

} // namespace engine
