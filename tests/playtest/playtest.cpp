/*
 * Plays one run of the game on a headless host, up to its goal, a stall or an error, and gathers
 * the result in a Report. Run builds the Playtest, whose Play makes the engine and whose PlayOn
 * alternates between a step and the player. The pointer is handed the same step function, so steps
 * made during a move are observed, proofread and pictured as well. EndIfOver comes last in a step
 * and ends the run by throwing RunEnded.
 */
#include "playtest/playtest.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/platform/headless_host.h"
#include "playtest/measures.h"
#include "playtest/photographer.h"
#include "playtest/proofreader.h"

#include <sys/resource.h>

#include <chrono>
#include <ostream>

namespace ostrel::playtest {
namespace {

constexpr int StallSeconds = 60;

/// Thrown from a step, since the run may end in the middle of a player's move.
struct RunEnded {};

// Linux gives ru_maxrss in kilobytes: 524288 becomes 512 MiB. It is the peak of the whole process,
// earlier runs included.
double PeakMib() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

/// Start-up seeds the game from the minute, the second and the millisecond.
engine::DateTime ClockFor(int seed) {
    // The day is fixed, so the seed alone sets the clock: seed 1500 starts the game 1.5 seconds
    // past noon.
    const engine::DateTime noon({.year = 2024, .month = 6, .day = 1, .hour = 12});
    return engine::DateTime::FromUnixMilliseconds(noon.UnixMilliseconds() + seed);
}

class Playtest : public engine::Object {
public:
    Playtest(const Options& options, Subject& subject, std::ostream& out, Report& report,
             std::optional<Measures>& measures)
        : options(options), subject(subject), out(out), report(report), measures(measures) {
        // The host is set up here, before Play makes the engine from it.
        host.now = ClockFor(options.seed);
        host.display.pixels = options.size;
        host.dataFolder = options.home.value_or(host.dataFolder);
        engine::OnLog().Add(this, &Playtest::NoteLog);
    }

    void Play(Player& player) {
        // Made outside the try block, so that the game still exists when Diagnosis is asked for in
        // the handler.
        engine::Engine game(host);
        try {
            PlayOn(game, player);
        } catch (const RunEnded&) {
            return;
        } catch (const std::exception& error) {
            // Logged rather than only printed, so that NoteLog counts it among the report's
            // errors.
            engine::LogError("{}", error.what());
            out << subject.Diagnosis() << '\n';
        }
    }

private:
    [[noreturn]] void PlayOn(engine::Engine& game, Player& player) {
        std::optional<Photographer> photographer;
        if (options.shots) {
            photographer.emplace(*options.shots);
        }
        Proofreader proofreader(out, options.speed.value_or(1.0f));

        const auto step = [&] {
            if (measures) {
                measures->Step(game);
            } else {
                game.Step();
            }
            ++report.steps;
            subject.Observe(report.tally);
            proofreader.Watch(subject.ScreenState(), subject.Foreground());
            // Both totals only grow, so a sum above that of the last step means that something new
            // was found on this one.
            const int faults = proofreader.Faults() + proofreader.Covered();
            if (faults > report.textFaults + report.coveredTexts) {
                // Where to look again: the monkey meets a fault long after the screen that it is on began.
                out << fmt::format("Met at step {}\n", report.steps);
                if (photographer) {
                    photographer->TakeFault(faults);
                }
            }
            report.textFaults = proofreader.Faults();
            report.coveredTexts = proofreader.Covered();
            if (measures) {
                measures->Observe(subject, report.tally);
            }
            if (photographer) {
                photographer->Watch(subject.ScreenState());
                report.shots = photographer->Count();
            }
            EndIfOver();
        };
        engine::PointerDriver pointer(host, step);
        pointer.Use(options.input);

        subject.Start(game, options);
        try {
            while (true) {
                step();
                // The player has to wait until the screen is pictured and read, or its move could
                // take the screen away first.
                if ((!photographer || !photographer->IsWaiting()) && !proofreader.IsWaiting()) {
                    player.Act(pointer);
                }
            }
        } catch (const RunEnded&) {
            throw;
        } catch (const std::exception&) {
            // The screen on which the player met a fault.
            if (photographer) {
                photographer->TakeError();
            }
            throw;
        }
    }

    void EndIfOver() {
        if (IsGoalReached()) {
            report.reached = true;
            throw RunEnded{};
        }

        // Any change of this text restarts the count. At 60 steps a second, a last change at step
        // 1 makes a stall at step 3601.
        std::string now = subject.Progress();
        if (now != progress) {
            progress = std::move(now);
            progressStep = report.steps;
        } else if (report.steps - progressStep >= StallSeconds * engine::StepsPerSecond) {
            ++report.stalls;
            out << fmt::format("Stalled: no progress for {} s, at step {}\n{}\n", StallSeconds, report.steps,
                               subject.Diagnosis());
            throw RunEnded{};
        }
    }

    // Quests won and lost count alike: two won and one lost reach a goal of 3. The tutorial and
    // the credits ignore the count.
    bool IsGoalReached() const {
        switch (options.until.kind) {
        case Goal::Kind::Quests:
            return report.tally.questsWon + report.tally.questsLost >= options.until.count;
        case Goal::Kind::Steps:
            return report.steps >= options.until.count;
        case Goal::Kind::Tutorial:
            return report.tally.tutorialFinished;
        case Goal::Kind::Credits:
            return report.tally.creditsReached;
        }
        return false;
    }

    void NoteLog(engine::LogLevel level, const std::string& message) {
        if (level == engine::LogLevel::Error) {
            ++report.errors;
        }
        // What is neither an error nor plain information is written out, but not counted.
        if (level != engine::LogLevel::Info) {
            out << fmt::format("{} at step {}: {}\n", engine::EnumName(level), report.steps, message);
        }
    }

    const Options& options;
    Subject& subject;
    std::ostream& out;
    Report& report;
    std::optional<Measures>& measures;

    engine::HeadlessHost host;
    std::string progress;
    std::int64_t progressStep = 0;
};

} // namespace

Report Run(const Options& options, Subject& subject, Player& player, std::ostream& out) {
    const auto start = std::chrono::steady_clock::now();

    Report report;
    std::optional<Measures> measures;
    if (options.measure) {
        measures.emplace(start, options.drawEvery, options.size);
    }
    // The temporary Playtest and its engine are gone after this line, before the measures are
    // written.
    Playtest(options, subject, out, report, measures).Play(player);
    if (measures) {
        measures->Write(*options.measure);
    }

    report.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    report.peakMib = PeakMib();
    return report;
}

} // namespace ostrel::playtest
