/*
 * Changes the opacity of a graphic or canvas group over time, in one of two modes. FadeTo and
 * PingPong run on a clock towards a target, while Begin adds a little each step and turns or stops
 * at the bounds. Both modes share alpha, rate and fade_active, and OnUpdate applies the result
 * through SetAlpha. Starting either mode replaces the other, as each sets targeting and clears
 * pingpong.
 */
#include "app/widgets/fader.h"

#include "engine/render/canvas_group.h"
#include "engine/render/graphic.h"

namespace ostrel {

static const engine::Registration<Fader> registration;

void Fader::Describe(engine::Schema<Fader>& schema) {
    schema.Field("canvas_group", &Fader::canvas_group);
    schema.Field("fullAlphaChild", &Fader::fullAlphaChild);
    schema.Field("min", &Fader::min);
    schema.Field("max", &Fader::max);
    // Checks for the component that init will look up: a CanvasGroup with canvas_group set,
    // otherwise a graphic.
    schema.AfterRead([](const Fader& fader) {
        const engine::Node& node = fader.Self();
        if (fader.canvas_group ? !node.Get<engine::CanvasGroup>() : !node.Get<engine::Graphic>()) {
            throw engine::Error("there is no {} to fade", fader.canvas_group ? "CanvasGroup" : "graphic");
        }
    });
}

float Fader::Alpha() {
    init();
    return alpha;
}

void Fader::SetAlpha(float value) {
    // Must come before the assignment, as the first init reads the component's own opacity into
    // alpha and would overwrite the new value.
    init();
    alpha = value;

    if (group) {
        group->SetAlpha(alpha);
    } else if (graphic) {
        graphic->SetAlpha(alpha);
    }

    if (fullAlphaChild) {
        // The child is on only at full opacity: at 0.99 it is off.
        fullAlphaChild->SetActive(alpha >= 1.0f);
    }
}

void Fader::FadeTo(float start, float target, float time, FadeOptions options) {
    // Repeating a request each step does not restart the fade. The new start, time and options are
    // dropped along with it.
    if (fade_active && target_alpha == target) {
        return;
    }

    SetAlpha(start);
    disableOnComplete = options.disableOnComplete;
    Self().SetActive(true);

    start_alpha = start;
    target_alpha = target;
    rate = time;
    // A delay puts the start in the future. Until then the elapsed time is negative and
    // StepTargeted leaves alpha at the start value.
    start_time = engine::Now() + options.delay;
    fade_active = true;
    targeting = true;
    loop = false;
    pingpong = false;
}

void Fader::PingPong(float start, float end, float time, float gap) {
    FadeTo(start, end, time);
    // Set after FadeTo, which clears it.
    pingpong = true;
    pingpong_gap = gap;
}

void Fader::Begin(float from, bool looping, float perSecond) {
    Self().SetActive(true);
    SetAlpha(from);
    // Starting at either end fixes the direction: 1 fades down and 0 fades up. From a value
    // between them the last direction is kept.
    if (from == 1.0f || from == 0.0f) {
        dir = from == 1.0f ? -1.0f : 1.0f;
    }

    rate = perSecond;
    loop = looping;
    targeting = false;
    pingpong = false;
    fade_active = true;
}

void Fader::End(float at) {
    SetAlpha(at);
    fade_active = false;
}

void Fader::OnUpdate() {
    if (!fade_active) {
        return;
    }

    if (targeting) {
        StepTargeted();
    } else {
        StepContinuous();
    }
    SetAlpha(alpha);
}

void Fader::init() {
    // Runs its body once, whether OnCreated or an earlier call to Alpha or SetAlpha comes first.
    if (std::exchange(inited, true)) {
        return;
    }

    if (canvas_group) {
        group = Self().Get<engine::CanvasGroup>();
        alpha = group ? group->Alpha() : alpha;
    } else {
        graphic = Self().Get<engine::Graphic>();
        alpha = graphic ? graphic->Alpha() : alpha;
    }
}

void Fader::StepTargeted() {
    // A fade must end on the same step as a wait of the same length.
    constexpr float TimeSlack = 1e-5f;

    const auto elapsed = static_cast<float>(engine::Now() - start_time);
    if (elapsed <= TimeSlack) {
        return;
    }
    // Also keeps a time of 0 from the division: any elapsed time past the slack then ends the fade
    // at once.
    if (elapsed + TimeSlack < rate) {
        alpha = engine::Lerp(start_alpha, target_alpha, elapsed / rate);
        return;
    }

    alpha = target_alpha;
    if (pingpong) {
        // The return leg is a new fade with the ends swapped, and clearing the flag keeps FadeTo
        // from ignoring it when both ends are equal. FadeTo also clears pingpong, so that leg ends
        // in the other branch and fires the callback.
        fade_active = false;
        FadeTo(target_alpha, start_alpha, rate, {.delay = pingpong_gap});
    } else {
        // Stops before firing, so a callback that starts another fade is not cut short by this
        // one.
        Stop();
        fadeCallback.TakeAndFire();
    }
}

void Fader::StepContinuous() {
    // Opacity per second times the length of a step: at a rate of 0.5, going from 0 to 1 takes two
    // seconds.
    alpha += engine::StepSeconds * dir * rate;
    if (alpha >= min && alpha <= max) {
        return;
    }

    if (loop) {
        // Turns back towards the range: below min it rises, above max it falls.
        dir = alpha < min ? 1.0f : -1.0f;
    } else {
        Stop();
    }
    // Takes off the overshoot, so that the value rests exactly on the bound.
    alpha = engine::Clamp(alpha, min, max);
}

void Fader::Stop() {
    fade_active = false;
    if (disableOnComplete) {
        Self().SetActive(false);
    }
}

} // namespace ostrel
