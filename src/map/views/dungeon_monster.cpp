/*
 * Runs a monster's figure: its picture, its moves between tiles, its details panel and its speech
 * bubble. SetMonster supplies the data, which MoveToTile needs; that method also makes the panel
 * if there is none yet. Say opens the bubble, places it where it hides least, and starts one timer
 * to hide it and another that looks around and places it again. Hiding leads to BarkComplete,
 * called by the awaited operation or by a fallback timer, and that fires barkCallback.
 */
#include "map/views/dungeon_monster.h"

#include "app/atlas_cache.h"
#include "app/game_manager.h"
#include "app/prefab_cache.h"
#include "content/monster.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/render/screen_space.h"
#include "engine/text/label.h"
#include "engine/ui/layout.h"
#include "interaction/audio/sound_manager.h"
#include "map/dungeon_layout.h"
#include "map/dungeon_tile.h"
#include "map/views/item_details.h"
#include "presentation/figures/speech_bubble.h"

namespace ostrel {

namespace {

// A boss stands on a larger spot, so its panel comes out the same size.
constexpr float DetailsScale = 2.5f;
constexpr float BossDetailsScale = 1.5f;

// How far a boss's speech balloon shrinks where at its own size it would hide the badges around; any smaller
// and its words would be hard to read.
constexpr float SmallerBossBalloon = 0.7f;

// Where the tip of the bubble's tail stands when the bubble opens beside the figure, by its shoulder.
constexpr engine::Vec2 BesideTip{0.32f, 0.12f};

constexpr float HeartGap = 0.225f;
constexpr float HeartTurn = 5.0f;
constexpr float HeartScale = 0.4f;
constexpr float HeartSeconds = 0.15f;

} // namespace

static const engine::Registration<DungeonMonster> registration;

void DungeonMonster::Describe(engine::Schema<DungeonMonster>& schema) {
    schema.Base<MapFigure>();
    schema.Required("bubbleText", &DungeonMonster::bubbleText);
    schema.Required("detailsPos", &DungeonMonster::detailsPos);
    schema.AwaitedOperation("BarkComplete", &DungeonMonster::BarkComplete);
    schema.AwaitedOperation("FinishedTearing", &DungeonMonster::FinishedTearing);
}

void DungeonMonster::SetMonster(std::shared_ptr<Monster> monster) {
    data = std::move(monster);
    data->SetView(this);

    const MonsterData& kind = *data->monsterData();
    // A kind without art keeps the picture already shown.
    if (auto art =
            AtlasCache::getAtlasSprite("monstersLargeColour", kind.GetSpriteNameColour().value_or(""))) {
        SetPicture(std::move(art));
    }
    SetLevel(std::to_string(kind.dread));
}

void DungeonMonster::destroy() {
    data = nullptr;
    Self().Destroy();
}

void DungeonMonster::TearUpAndDestroy(std::shared_ptr<Monster> monster) {
    // Held through the tearing, until FinishedTearing destroys the monster.
    data = std::move(monster);
    HideDetails();
    TearUp();
    SoundManager::TriggerSFXEvent(SFXEventBattle::DeathTear);
}

void DungeonMonster::FinishedTearing() {
    // The local copy keeps the monster alive for the whole call, even if data is reset meanwhile,
    // as destroy() does.
    if (const std::shared_ptr<Monster> torn = data) {
        torn->Destroy();
    }
}

DungeonTile* DungeonMonster::CurrentTile() const {
    return data ? data->CurrentTile() : nullptr;
}

void DungeonMonster::MoveToTile(DungeonTile& tile, float time) {
    if (const PrefabCache::Prefab panel = PrefabCache::getPrefab("ItemDetails"); panel && !detailsTooltip) {
        detailsTooltip = panel->Instantiate<ItemDetails>(detailsPos->Child(0));
        RefreshItemDetails();
    }

    Self().SetParent(tile.MonsterPosition(data->IsBoss()));
    detailsPos->SetLocalScale(data->IsBoss() ? BossDetailsScale : DetailsScale);
    // Both the waiting start and the running tween of an earlier move are stopped, or they would
    // go on pulling at the figure under its new parent.
    center_coro.Stop();
    Self().Tween().Stop();

    moving = time != 0.0f;
    // A time of zero places the figure at once and does not fire moveCallback.
    if (!moving) {
        Self().ResetLocalPose();
        return;
    }

    // The figure already hangs from the new tile, so travelling there means bringing its local
    // position to zero. IsMoving answers true until MoveComplete.
    center_coro = After(0.0f, [this, time] {
        Self().Tween().Scale(1.0f, time / AnimationSpeed());
        Self().Tween().Move({}, time / AnimationSpeed(),
                            {.onComplete = {this, &DungeonMonster::MoveComplete}});
    });
}

void DungeonMonster::MoveComplete() {
    moving = false;
    moveCallback.TakeAndFire();
}

engine::Sequence DungeonMonster::DealHearts(int hp, bool fill) {
    const PrefabCache::Prefab prefab = PrefabCache::getPrefab("WorldHeart");
    const auto count = static_cast<float>(hp);

    // The tile is asked for again before each heart, since the monster may lose it during the
    // wait; the dealing then stops.
    for (int index = 0; prefab && index < hp && CurrentTile() != nullptr; ++index) {
        const auto place = static_cast<float>(index);
        engine::Node* heart = prefab->Instantiate(&CurrentTile()->Self());
        // Centres the row on the tile: three hearts stand at -0.225, 0 and 0.225.
        heart->SetLocalPosition(engine::Vec3(HeartGap * (place - (count - 1.0f) * 0.5f), 0.0f, 0.0f));
        heart->SetLocalRotation(HeartTurn * (count * 0.5f - place));
        heart->SetLocalScale(HeartScale);
        heart->GetInChildren<engine::Animator>()->SetBool(fill ? "fill" : "empty", true);

        co_await engine::Seconds(HeartSeconds);
    }
}

void DungeonMonster::ShowDetails() {
    // The monster's hearts and traits change with its surroundings.
    RefreshItemDetails();
    if (detailsTooltip) {
        detailsTooltip->Show();
    }
}

const engine::Node* DungeonMonster::DetailsPanel() const {
    return detailsTooltip ? &detailsTooltip->Self() : nullptr;
}

engine::Node* DungeonMonster::DetailsPanel() {
    return detailsTooltip ? &detailsTooltip->Self() : nullptr;
}

void DungeonMonster::SetDetailsSide(bool onTheLeft, float rise) {
    if (engine::Node* side = detailsPos->Child(0)) {
        const engine::Vec3 at = side->LocalPosition();
        // Taken at the first call alone, so that a later rise counts from the template's height
        // and not from one already raised.
        if (!detailsHeight) {
            detailsHeight = at.y;
        }
        // The length of the holder's y axis on the screen is the number of pixels in one of its
        // units: at 50 pixels, a rise of 100 lifts the panel by 2 units. A holder scaled to
        // nothing gets no rise, which avoids dividing by zero.
        const float pixelsPerUnit = glm::length(engine::LocalToScreen(*detailsPos).yAxis);
        const float y = *detailsHeight + (pixelsPerUnit > 0.0f ? rise / pixelsPerUnit : 0.0f);
        // The absolute value lets the side be chosen afresh at each call, whichever side the panel
        // is on now.
        side->SetLocalPosition(engine::Vec3(std::abs(at.x) * (onTheLeft ? -1.0f : 1.0f), y, at.z));
    }
}

void DungeonMonster::HideDetails() {
    if (detailsTooltip) {
        detailsTooltip->Hide();
    }
}

void DungeonMonster::RefreshItemDetails() {
    if (detailsTooltip && data) {
        detailsTooltip->SetMonster(data);
    }
}

void DungeonMonster::Focus() {
    if (DungeonTile* tile = CurrentTile()) {
        // Added before the map is asked to move, so that the end is heard however soon it comes.
        tile->Dungeon()->focusCallback.Add(this, [this] { focusCallback.TakeAndFire(); });
        tile->FocusOn(1.0f, true);
    }
}

void DungeonMonster::Unfocus() {
    barkCallback.Clear();

    const DungeonTile* tile = CurrentTile();
    if (DungeonTile* heroTile = tile != nullptr ? tile->Dungeon()->PlayerTile() : nullptr) {
        heroTile->FocusOn(1.0f, true);
    }
}

void DungeonMonster::Say(const std::string& text, Expression /*expression*/) {
    // A fallback left over from the bubble before would fire barkCallback in the middle of this
    // one.
    bubble_hide_failsafe_coro.Stop();
    OpenBubble(*animator, *bubbleText, text);
    PlaceBubble();
    WatchAroundTheBubble();
    bubble_hide_coro = After(ReadingSeconds(text), {this, &DungeonMonster::hideBubble});
    barking = true;

    SoundManager::TriggerSFXEvent(data ? data->monsterData()->bossSound : SFXEventVoices::Demon);
}

void DungeonMonster::ForceHideBubble() {
    // Without this the timer from Say would call hideBubble a second time.
    bubble_hide_coro.Stop();
    hideBubble();
}

void DungeonMonster::hideBubble() {
    barking = false;
    bubble_watch_coro.Stop();
    CloseBubble(*animator);

    // A bubble that never got to open has no closing to report.
    bubble_hide_failsafe_coro.Stop();
    // The fallback is for somebody waiting on barkCallback, so none is started without a listener.
    // A closing reported in time reaches BarkComplete first, which stops it.
    if (barkCallback.IsArmed()) {
        bubble_hide_failsafe_coro = After(BubbleFailsafeSeconds, {this, &DungeonMonster::BarkComplete});
    }
}

/// The bubble opens above the figure, or beside it on the right or the left, where that hides fewer of the
/// level badges of the figures around and of what they say; a boss's comes out smaller where only that
/// leaves them in view. Between ways that hide as much, the earlier is taken.
void DungeonMonster::PlaceBubble() {
    // The weights are counted in badges: hiding one balloon is as bad as hiding five badges. The
    // last is charged for a way's place in the list; with six ways it comes to 0.05 at most, too
    // little to outweigh a badge, so it just settles ties.
    constexpr float OverABadge = 1.0f;
    constexpr float OverWhatIsSaid = 5.0f;
    constexpr float ForEachWayAfterTheFirst = 0.01f;

    engine::Node& balloon = *bubbleText->Self().Parent();
    engine::Node& bubble = *balloon.Parent();
    engine::Node& holder = *bubble.Parent();
    engine::Node* tail = bubble.Find("tail");
    const DungeonTile* cell = CurrentTile();
    if (tail == nullptr || cell == nullptr) {
        return;
    }
    // Remembered before anything is moved, so that later placements start from the template's pose
    // and not from the last choice.
    if (!bubbleHome) {
        bubbleHome =
            BubbleHome{holder.LocalPosition(), holder.LocalScale(), balloon.Pivot(), balloon.LocalPosition()};
    }

    const AroundTheBubble around = LookAroundTheBubble();
    const std::vector<engine::Rect>& badges = around.badges;
    const std::vector<engine::Rect>& said = around.said;

    // Measured at its full size, which it grows to as it opens.
    const bool wasActive = bubble.IsActiveSelf();
    // Scale and activity are put back after the measuring, so that an opening under way goes on
    // from where it was.
    const engine::Vec3 growing = bubble.LocalScale();
    bubble.SetActive(true);
    bubble.SetLocalScale(engine::Vec3(1.0f));
    const float gap = bubbleHome->balloonAt.y;
    // Here beside is 0 for above, 1 for the right and -1 for the left. At a side the balloon's
    // pivot goes to the edge nearest the figure, the gap above the tail's tip becomes a gap
    // sideways, and the tail makes a quarter turn.
    const auto put = [&](int beside, bool small) {
        const float size = small && data && data->IsBoss() ? SmallerBossBalloon : 1.0f;
        holder.SetLocalScale(bubbleHome->scale * size);
        if (beside == 0) {
            holder.SetLocalPosition(bubbleHome->place);
            balloon.SetPivot(bubbleHome->pivot);
            balloon.SetLocalPosition(bubbleHome->balloonAt);
            tail->SetLocalRotation(0.0f);
        } else {
            const auto side = static_cast<float>(beside);
            holder.SetLocalPosition(engine::Vec3(side * BesideTip.x, BesideTip.y, bubbleHome->place.z));
            balloon.SetPivot({beside > 0 ? 0.0f : 1.0f, 0.5f});
            balloon.SetLocalPosition(engine::Vec3(side * gap, 0.0f, bubbleHome->balloonAt.z));
            tail->SetLocalRotation(-90.0f * side);
        }
        // hides() measures the balloon straight after this, so the layout has to match the new
        // scale and pivot by then.
        engine::RebuildLayout(balloon);
    };
    const auto hides = [&] {
        const engine::Rect box = engine::ScreenRectOf(balloon);
        float hidden = 0.0f;
        for (const engine::Rect& badge : badges) {
            hidden += box.Overlaps(badge) ? OverABadge : 0.0f;
        }
        for (const engine::Rect& words : said) {
            hidden += box.Overlaps(words) ? OverWhatIsSaid : 0.0f;
        }
        return hidden;
    };

    struct Way {
        int beside;
        bool small;
    };
    // The smaller balloon is harder to read, so every way at its own size comes first.
    std::vector<Way> ways;
    for (const bool small : {false, true}) {
        if (!small || (data && data->IsBoss())) {
            ways.insert(ways.end(), {{0, small}, {1, small}, {-1, small}});
        }
    }
    std::optional<float> least;
    Way best = ways.front();
    // Tries each way on the real nodes. If above hides two badges and both sides hide none, the
    // costs are 2, 0.01 and 0.02, and the right is taken.
    for (std::size_t at = 0; at < ways.size(); ++at) {
        put(ways[at].beside, ways[at].small);
        const float cost = hides() + ForEachWayAfterTheFirst * static_cast<float>(at);
        if (!least || cost < *least) {
            least = cost;
            best = ways[at];
        }
    }
    // The loop leaves the bubble as the last way put it, so the best one has to be applied again.
    put(best.beside, best.small);
    bubble.SetLocalScale(growing);
    bubble.SetActive(wasActive);

    // Hands over the same rectangles the choice was made with, for the watch to compare later
    // looks against.
    bubbleWatch.Placed(around.All());
}

std::vector<engine::Rect> DungeonMonster::AroundTheBubble::All() const {
    std::vector<engine::Rect> all = badges;
    all.insert(all.end(), said.begin(), said.end());
    return all;
}

DungeonMonster::AroundTheBubble DungeonMonster::LookAroundTheBubble() const {
    AroundTheBubble around;
    const DungeonTile* cell = CurrentTile();
    if (cell == nullptr) {
        return around;
    }
    for (engine::Label* label : cell->Dungeon()->Self().GetAllInChildren<engine::Label>()) {
        const engine::Node& node = label->Self();
        const engine::Node* parent = node.Parent();
        // Labels that are switched off have nothing to hide, and the figure's own badge and
        // balloon must not count against its bubble.
        if (!node.IsActive() || parent == nullptr || node.IsWithin(&Self())) {
            continue;
        }
        // Labels are told apart by node names alone, so the templates must keep "level" directly
        // under "badge" and the spoken text directly under "balloon". A renamed node would drop
        // out of the count without an error.
        if (node.Name() == "level" && parent->Name() == "badge") {
            around.badges.push_back(engine::ScreenRectOf(node));
        } else if (parent->Name() == "balloon") {
            // The whole balloon is measured, not just its words.
            around.said.push_back(engine::ScreenRectOf(*parent));
        }
    }
    return around;
}

/// While the bubble shows, a monster may be put into a room beside, or come or go, and others may start to
/// speak: once that has come to rest, the bubble is placed again among them.
void DungeonMonster::WatchAroundTheBubble() {
    constexpr float Every = 0.1f;
    // Each look books the next and keeps it in the same handle, so the watch goes on until
    // hideBubble stops that handle.
    bubble_watch_coro = After(Every, [this] {
        if (bubbleWatch.CameToRestElsewhere(LookAroundTheBubble().All())) {
            PlaceBubble();
        }
        WatchAroundTheBubble();
    });
}

void DungeonMonster::BarkComplete() {
    bubble_hide_failsafe_coro.Stop();
    barkCallback.Fire();
}

} // namespace ostrel
