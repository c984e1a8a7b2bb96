/*
 * Runs coroutines that pause on waits. An awaiter records the paused coroutine and its Wait in the
 * SequenceRun; the scheduler resumes that coroutine once the wait is due, and a finished nested
 * sequence hands control back to its caller. A run stopped from inside is only marked as ended,
 * and its frames are destroyed when control returns to Resume.
 */
#include "engine/scene/sequence.h"

#include "engine/scene/time.h"

namespace engine {

namespace {

void Suspend(Sequence::Handle caller, Wait wait) {
    SequenceRun& run = *caller.promise().run;
    run.innermost = caller;
    run.wait = std::move(wait);
}

} // namespace

void SequenceRun::Resume() {
    executing = true;
    innermost.resume();
    executing = false;

    if (ended || failure || outermost.done()) {
        Stop();
    }
    // An exception is kept in failure rather than thrown into the awaiting sequence; it leaves
    // here, after Stop has freed the frames.
    if (failure) {
        std::rethrow_exception(std::exchange(failure, nullptr));
    }
}

void SequenceRun::Stop() {
    ended = true;
    if (!executing && outermost) {
        // The condition goes first, as it may refer to variables in the frame. Destroying the
        // outermost frame also destroys the nested Sequence objects held in it.
        wait = {};
        std::exchange(outermost, nullptr).destroy();
    }
}

std::coroutine_handle<> Sequence::ReturnToCaller::await_suspend(Handle finished) const noexcept {
    const promise_type& promise = finished.promise();
    if (promise.caller && !promise.run->ended && !promise.run->failure) {
        return promise.caller;
    }
    return std::noop_coroutine();
}

Sequence::~Sequence() {
    if (handle) {
        handle.destroy();
    }
}

std::coroutine_handle<> Sequence::await_suspend(Handle caller) const {
    handle.promise().run = caller.promise().run;
    handle.promise().caller = caller;
    if (handle.promise().run->ended) {
        return std::noop_coroutine();
    }
    return handle;
}

void Seconds::await_suspend(Sequence::Handle caller) const {
    Suspend(caller, {.kind = Wait::Kind::Time, .seconds = seconds});
}

void EndOfFrame::await_suspend(Sequence::Handle caller) const {
    Suspend(caller, {.kind = Wait::Kind::EndOfFrame});
}

bool detail::SuspendUntil(Sequence::Handle caller, std::function<bool()> condition) {
    // An ended run suspends without testing the condition, so that control gets back to Resume.
    if (!caller.promise().run->ended && condition()) {
        return false;
    }

    Suspend(caller, {.kind = Wait::Kind::Condition, .condition = std::move(condition)});
    return true;
}

bool SequenceHandle::IsRunning() const {
    const auto locked = run.lock();
    return locked && !locked->ended;
}

void SequenceHandle::Stop() const {
    if (const auto locked = run.lock()) {
        locked->Stop();
    }
}

bool SequenceHandle::await_suspend(Sequence::Handle caller) const {
    return detail::SuspendUntil(caller, [awaited = *this] { return !awaited.IsRunning(); });
}

std::shared_ptr<SequenceRun> SequenceScheduler::Adopt(Sequence sequence) {
    auto run = std::make_shared<SequenceRun>();
    sequence.handle.promise().run = run.get();
    // With the handle emptied, the destructor of the parameter does not destroy the frame that the
    // run now owns.
    run->outermost = std::exchange(sequence.handle, nullptr);
    run->innermost = run->outermost;

    runs.push_back(run);
    return run;
}

void SequenceScheduler::Advance(SequenceRun& run) {
    run.Resume();

    // Keeps a run started during a pass, which the loop still reaches, from being resumed again in
    // that pass.
    run.waitingSincePass = pass;
    run.earliestFrame = frame + std::max<std::int64_t>(1, StepsIn(run.wait.seconds));
}

void SequenceScheduler::RunPass(bool endOfFrame) {
    ++pass;
    // NOLINTNEXTLINE(modernize-loop-convert): a sequence that resumes may start others, growing the list.
    for (std::size_t index = 0; index < runs.size(); ++index) {
        SequenceRun& run = *runs[index];
        // The condition called by IsDue may itself stop the run, so ended is tested again.
        if (IsDue(run, endOfFrame) && !run.ended) {
            Advance(run);
        }
    }

    std::erase_if(runs, [](const auto& run) { return run->ended; });
}

bool SequenceScheduler::IsDue(const SequenceRun& run, bool endOfFrame) const {
    if (run.ended || run.waitingSincePass == pass) {
        return false;
    }

    switch (run.wait.kind) {
    case Wait::Kind::Time:
        return !endOfFrame && frame >= run.earliestFrame;
    case Wait::Kind::EndOfFrame:
        return endOfFrame;
    case Wait::Kind::Condition:
        return !endOfFrame && run.wait.condition();
    }
    return false;
}

} // namespace engine
