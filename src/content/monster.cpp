/*
 * Runs one monster on the map: its traits and hearts, its walk from cell to cell and its barks. A
 * walk is a loop of callbacks: MoveToNextTileInPath takes a cell off the route, StepInto hands the
 * monster to that cell, and the end of the figure's move calls for the next step until the route
 * is empty. The cell calls back into MoveToTile, which is where the monster's own record of its
 * position changes. Without a figure, walks and barks complete within the call that starts them.
 */
#include "content/monster.h"

#include "app/game_manager.h"
#include "content/game_context.h"
#include "content/locale/texts.h"
#include "content/monster_view.h"
#include "content/records/class_data.h"
#include "content/records/monster_data.h"
#include "engine/core/random.h"
#include "map/dungeon_layout.h"
#include "map/dungeon_tile.h"

namespace ostrel {

namespace {

// ParseMapTraits recalculates these and no others. A trait added here also needs its case in
// MapTraitHearts, or it counts for 0 hearts.
constexpr std::array MapTraits{Trait::Loner, Trait::Greedy, Trait::NightOwl, Trait::Leader};

/// More rooms than this around a night owl let in too much light.
constexpr int NightOwlRooms = 4;
constexpr float StepSeconds = 1.0f;
constexpr float BarkFocusSpeed = 0.5f;

/// Diagonals included, and whether or not a door leads there.
std::vector<const DungeonTile*> RoomsAround(const DungeonTile& centre) {
    std::vector<const DungeonTile*> rooms;
    for (int x = centre.X() - 1; x <= centre.X() + 1; ++x) {
        for (int y = centre.Y() - 1; y <= centre.Y() + 1; ++y) {
            const DungeonTile* room = centre.Dungeon()->getTileAt(x, y, true);
            if (room != nullptr && room != &centre) {
                rooms.push_back(room);
            }
        }
    }
    return rooms;
}

std::string RunHeroClassName() {
    const IHeroRun* run = GameContext::Current().CurrentRun();
    const auto heroClass = run != nullptr ? run->HeroClass() : nullptr;
    return heroClass ? heroClass->className.Text() : "";
}

} // namespace

// The traits are copied from the member, because the parameter has been moved from by then. That
// relies on data being declared before traits. Later changes to the copy leave the shared
// MonsterData alone.
Monster::Monster(std::shared_ptr<const MonsterData> monsterData, bool isBoss)
    : data(std::move(monsterData)), boss(isBoss), traits(data->traits) {}

void Monster::Destroy() {
    // The figure may hold the last reference.
    const auto self = weak_from_this().lock();

    // The member is emptied before the figure is destroyed, so anything that destroy() sets off
    // already finds a monster without a figure.
    if (IViewMonster* figure = std::exchange(viewMonster, nullptr)) {
        figure->destroy();
    }

    PathingCompleteCallback.Clear();
    BarkCompleteCallback.Clear();
    tile = nullptr;
    last_tile = nullptr;
    movingTiles.clear();
}

std::string Monster::Name() const {
    return data->monsterName.Text();
}

std::string Monster::NamePlural() const {
    // Only English has a separate plural; every other language gets the plain name.
    if (CurrentLocale() != LOCALE::EN) {
        return Name();
    }
    if (std::string plural = data->monsterNamePlural.Text(); !plural.empty()) {
        return plural;
    }

    const std::string name = Name();
    return name + (name.ends_with('s') ? "'" : "s");
}

int Monster::Health() const {
    int hearts = data->health + MonsterData::TraitHearts(traits);
    for (const auto& [trait, change] : trait_hp) {
        hearts += change;
    }
    return hearts;
}

bool Monster::HasTrait(Trait trait) const {
    return std::ranges::find(traits, trait) != traits.end();
}

void Monster::AddTrait(Trait trait) {
    if (!HasTrait(trait)) {
        traits.push_back(trait);
    }
}

void Monster::RemoveTrait(Trait trait) {
    if (const auto held = std::ranges::find(traits, trait); held != traits.end()) {
        traits.erase(held);
    }
}

int Monster::TraitHP(Trait trait) const {
    const auto entry = trait_hp.find(trait);
    return entry != trait_hp.end() ? entry->second : 0;
}

int Monster::AddTraitHP(Trait trait, int hp, HeartChange how) {
    // With 3 hearts held for a trait, an absolute 1 makes the change -2, while a relative 1 makes
    // it +1 and leaves 4.
    const int change = how.absolute ? hp - TraitHP(trait) : hp;
    // A trait whose hearts come to zero loses its entry, so the map holds only traits that make a
    // difference, and TraitHP reads a missing entry as 0.
    if ((trait_hp[trait] += change) == 0) {
        trait_hp.erase(trait);
    }

    if (how.showHearts) {
        ShowHearts(change);
    }
    return change;
}

void Monster::ParseMapTraits() {
    // MapTraitHearts dereferences the cell, so a monster that stands nowhere must stop here.
    if (!tile) {
        return;
    }

    int change = 0;
    for (const Trait trait : MapTraits) {
        if (HasTrait(trait)) {
            // Absolute values keep repeated calls from piling up hearts. The changes are added
            // together and shown once: if Greedy falls from 1 to 0 and Leader rises from 0 to 2,
            // the figure shows one heart gained.
            change += AddTraitHP(trait, MapTraitHearts(trait), {.absolute = true});
        }
    }
    ShowHearts(change);
}

int Monster::MapTraitHearts(Trait trait) const {
    switch (trait) {
    case Trait::Loner:
        return tile->NumBaseExits() == 1 ? MonsterData::LonerHearts : 0;
    case Trait::Greedy:
        return tile->Treasure() != nullptr ? 1 : 0;
    case Trait::NightOwl:
        // A cell has at most eight rooms around it, so this holds for five to eight of them.
        return std::ssize(RoomsAround(*tile)) > NightOwlRooms ? MonsterData::NightOwlHearts : 0;
    case Trait::Leader:
        return static_cast<int>(std::ranges::count_if(
            RoomsAround(*tile), [](const DungeonTile* room) { return room->GetMonster() != nullptr; }));
    default:
        return 0;
    }
}

void Monster::ShowHearts(int change) const {
    if (change != 0 && viewMonster) {
        viewMonster->ShowHearts(std::abs(change), change > 0);
    }
}

void Monster::SetView(IViewMonster* view) {
    viewMonster = view;
}

bool Monster::IsMoving() const {
    return viewMonster && viewMonster->IsMoving();
}

void Monster::SetPath(const std::vector<DungeonTile*>& tiles, bool andMove) {
    movingTiles.assign(tiles.begin(), tiles.end());
    if (andMove) {
        MoveToNextTileInPath();
    }
}

void Monster::MoveToNextTileInPath() {
    // This runs before the check for an empty route, so the call that ends the walk also clears
    // the treasure of the last cell.
    if (boss && tile) {
        tile->DestroyTreasure(false);
    }

    if (movingTiles.empty()) {
        CompleteWalk();
        return;
    }

    DungeonTile& next = *movingTiles.front();
    // The cell must leave the route before the step. Without a moving figure StepInto calls this
    // method again at once, and it would take the same cell forever. The reference stays good
    // because it refers to the cell, not to the erased element.
    movingTiles.erase(movingTiles.begin());

    // A route that says to stay put starts with the monster's own cell.
    if (next.GetMonster().get() != this) {
        next.DestroyMonster(false);
    }
    StepInto(next, StepSeconds, true, &Monster::MoveToNextTileInPath);
}

void Monster::DreadMoveToTile(DungeonTile& destination, float time) {
    if (&destination != tile) {
        // A time of zero passes no arrival method, so PathingCompleteCallback is not fired by such
        // a move, nor by one to the cell the monster is already in.
        StepInto(destination, time, false, time > 0.0f ? &Monster::CompleteWalk : nullptr);
    }
}

/// Without a figure to watch, the monster has arrived at once.
void Monster::StepInto(DungeonTile& destination, float time, bool force, void (Monster::*onArrival)()) {
    const auto self = shared_from_this();
    destination.AddMonster(self, time, {.claim = true, .force = force});
    if (onArrival == nullptr) {
        return;
    }

    // This can only be asked after AddMonster, since it is the cell's taking of the monster that
    // sets the figure moving.
    if (IsMoving()) {
        viewMonster->MoveCallback().Add(this, onArrival);
    } else {
        (this->*onArrival)();
    }
}

void Monster::MoveToTile(DungeonTile& destination, float time) {
    // The old cell may be the only owner.
    const auto self = weak_from_this().lock();

    // A move to the same cell must not empty it, as the monster is to stay there.
    if (tile && tile != &destination) {
        tile->RemoveMonster();
    }
    last_tile = tile;
    tile = &destination;

    if (viewMonster) {
        // At an animation speed of 2, a step of 1 second takes half a second.
        viewMonster->MoveToTile(destination, time / AnimationSpeed());
    }
}

void Monster::CompleteWalk() {
    PathingCompleteCallback.TakeAndFire();
}

void Monster::Bark(BarkType type, const BarkCue& cue) {
    const BarkGroup* group = data->FindBarks(type);
    const bool hasLines = group != nullptr && !group->lines.empty();

    BarkText text(hasLines ? engine::Rng().Pick(group->lines).Text() : "");
    // A missing group, a group without lines and a line without text all arrive here as an empty
    // text, and whoever waits for the bark is released at once.
    if (text.Text().empty() || !viewMonster) {
        BarkCompleteCallback.TakeAndFire();
        return;
    }

    text.Fill(cue);
    text.Fill("{CLASS}", RunHeroClassName());

    // The listener is added before Say, so that a bubble which ends straight away still completes
    // the bark.
    viewMonster->BarkCallback().Add(this, &Monster::CompleteBark);
    viewMonster->Say(text.Text(), Expression::None);

    if (tile && GameContext::Current().CurrentRun() != nullptr) {
        tile->FocusOn(BarkFocusSpeed / AnimationSpeed(), true);
    }
}

void Monster::CompleteBark() {
    if (viewMonster) {
        // The figure's event fires for later bubbles too, so the listener has to take itself off.
        // Doing so before the callback fires lets a listener start another bark without losing
        // that bark's subscription.
        viewMonster->BarkCallback().Remove(this, &Monster::CompleteBark);
    }
    BarkCompleteCallback.TakeAndFire();
}

} // namespace ostrel
