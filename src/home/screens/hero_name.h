#pragma once

namespace engine {
class Label;
}

namespace ostrel {

class HeroData;

/// Writes the name as plain text, in the font of the language that it was given in.
void ShowHeroName(engine::Label& label, const HeroData& hero);

} // namespace ostrel
