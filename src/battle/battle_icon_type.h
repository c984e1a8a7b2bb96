#pragma once

namespace ostrel {

/// What a token, or an icon on a card's face, stands for. The sprites are named after these.
enum class BattleIconType {
    None,
    DmgPhysical,
    DmgMagical,
    DmgSpecial,
    BlockPhysical,
    BlockMagical,
    BlockAny,
    HitPhysical,
    HitMagical,
    HitSpecial,
    Unblockable,
    Quick,
    Card,
    Heart,
    Recycle,
    Confuse,
    ConfuseHand,
    Freeze,
    FreezeHand,
    FreeseCard,
    Coin,
    NoDamage,
    Favour,
    LoseHeart
};

/// Which row of tokens a fighter has at the front.
enum class BattleIconState { None, Quick, Block, Attack };

} // namespace ostrel
