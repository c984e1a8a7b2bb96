/*
 * Carries a hero's face and spoken lines to the figures that show the hero. A bark draws a line
 * from the class, fills in its placeholders, changes the face and hands the text to the dungeon
 * figure. When the bubble has gone, BarkComplete puts the earlier face back and fires the waiting
 * callback. Either view may be null, and the callback still fires when there is nothing to say or
 * no figure to say it.
 */
#include "content/hero.h"

#include "content/game_context.h"
#include "content/hero_views.h"
#include "content/monster.h"
#include "content/records/class_data.h"
#include "engine/core/random.h"
#include "engine/text/markup.h"

namespace ostrel {

namespace {

constexpr float BarkFocusSpeed = 0.5f;

Expression UsualFace(BarkType occasion) {
    switch (occasion) {
    case BarkType::Monster:
    case BarkType::Poked:
        return Expression::Angry;
    case BarkType::Random:
    case BarkType::Explored:
        return Expression::Worried;
    case BarkType::CardFit:
        return Expression::Confused;
    default:
        return Expression::Happy;
    }
}

// Searches from the back, so of several groups of one type the one listed last wins. The pointer
// leads into `barks` and is good only as long as that vector is.
const BarkGroup* LastGroup(const std::vector<BarkGroup>& barks, BarkType type) {
    const auto group = std::ranges::find(barks.rbegin(), barks.rend(), type, &BarkGroup::type);
    return group != barks.rend() ? &*group : nullptr;
}

} // namespace

void Hero::SetDungeonView(IDungeonHero* view) {
    dungeonHero = view;
    if (view != nullptr) {
        view->SetHero(shared_from_this(), {.hideClassClothes = true});
    }
}

void Hero::SetBattleView(IUIHero* view) {
    battleHero = view;
    if (view != nullptr) {
        view->refreshHero();
    }
}

// The face is stored before the views are told, so the voice chosen from it is right even for a
// hero without a figure.
void Hero::SetExpression(Expression face) {
    expression = face;
    if (battleHero) {
        battleHero->SetExpression(face);
    }
    if (dungeonHero) {
        dungeonHero->SetExpression(face);
    }
}

SFXEventVoices Hero::GetSFXEventFromExpression() const {
    return data ? data->GetSFXEventFromExpression(expression) : SFXEventVoices::None;
}

void Hero::Celebrate(engine::Event<> onComplete) {
    SetExpression(Expression::Happy);
    if (dungeonHero) {
        dungeonHero->Celebrate(std::move(onComplete));
    } else {
        onComplete.Fire();
    }
}

const QorvString* Hero::PickBarkLine(BarkType type) const {
    const auto heroClass = classData();
    if (!heroClass) {
        return nullptr;
    }

    // The second slot starts as null, and the loop below skips it.
    std::array<const BarkGroup*, 2> groups{heroClass->FindBarks(type)};
    // During a run the idle lines and the dungeon-only ones share one pool: 3 of the first and 1
    // of the second make 4 to pick from.
    if (type == BarkType::Idle && GameContext::Current().ActiveRun() != nullptr) {
        groups = {LastGroup(heroClass->barks, type), LastGroup(heroClass->barks, BarkType::Idle_DungeonOnly)};
    }

    std::vector<const QorvString*> pool;
    for (const BarkGroup* group : groups) {
        if (group != nullptr) {
            for (const QorvString& line : group->lines) {
                pool.push_back(&line);
            }
        }
    }
    return pool.empty() ? nullptr : engine::Rng().Pick(pool);
}

void Hero::Bark(BarkType type, const BarkCue& cue) {
    const QorvString* line = PickBarkLine(type);
    if (line == nullptr) {
        BarkCompleteCallback.TakeAndFire();
        return;
    }

    BarkText text(line->Text());
    text.Fill(cue);
    if (cue.monster != nullptr) {
        text.Fill("{MONSTERS}", cue.monster->NamePlural());
    }
    text.Fill("{NAME}", engine::EscapeMarkup(data->heroName));

    // Cleared before the early exit, so a bark that is not shown never leaves the hero blocked by
    // the one before.
    bark_block = false;
    if (text.Text().empty() || !dungeonHero) {
        BarkCompleteCallback.TakeAndFire();
        return;
    }

    bark_block = cue.blocking;
    // Saved only when no face is held yet. If a Worried hero barks Angry and a second bark cuts
    // in, Worried is still the face to return to.
    if (bark_prev_exp == Expression::None) {
        bark_prev_exp = expression;
    }

    SetExpression(line->expression != Expression::None ? line->expression : UsualFace(type));
    dungeonHero->Say(text.Text(), true, Expression::None);
    if (cue.focus) {
        FocusMap(BarkFocusSpeed);
    }
}

void Hero::BarkComplete() {
    // While another bubble is up, the saved face is kept for that bubble's own completion.
    if (!IsBarking() && bark_prev_exp != Expression::None) {
        SetExpression(std::exchange(bark_prev_exp, Expression::None));
    }

    bark_block = false;
    BarkCompleteCallback.TakeAndFire();
}

bool Hero::IsBarking() const {
    return dungeonHero && dungeonHero->IsBarking();
}

} // namespace ostrel
