#pragma once

#include <string>
#include <vector>

namespace engine {
class Label;
class Node;
class Painter;
class World;
} // namespace engine

namespace ostrel {

/// The smallest text that a player can read, in units of a canvas that fills the screen.
constexpr float SmallestText = 28.0f;

/// On cards, badges and tooltips, which are looked at closely.
constexpr float SmallestCloseText = 18.0f;

/// The size at which the label's text is seen, in canvas units.
float SeenTextSize(engine::Label& label);

/// Whether the label is drawn at all, and not as a card in one of the battle's piles.
bool IsSeen(const engine::Label& label);

/// How small a card set back in a fan is drawn, against its size when it is brought to the middle; 1 for any
/// other label.
float FanDepth(const engine::Label& label);

/// SmallestCloseText for a label on a card, a badge or a tooltip, else SmallestText.
float SmallestTextFor(const engine::Label& label);

/// Every label below the node that is shown and spills out of its box or is shrunk below a readable size;
/// one line for each, which names the label and its text.
std::vector<std::string> ProofreadLabels(const engine::Node& root);

/// Whether a figure's badge on the map counts as covered under the details and tooltips opened for what the
/// player points at. A layout of those panels leaves the badges in view where it can; where none can, the
/// player reads the panels then, and the badges are back once the pointer moves on.
enum class BadgesUnderPointedPanels { Count, SetAside };

/// Whether the marks that the map wears (a figure's level and a room's coins on their badges, and any number
/// on it) count as covered under the tutorial's words. Laid out by the game, a lesson leaves them in view;
/// the map moves under the screen, though, and one that the player scrolls may bring them under a lesson:
/// counted, they are set aside all the same while the player has the map away from where the game put it.
enum class MarksUnderLessons { SetAside, Count };

/// Every label of the painter's last frame whose glyphs are hidden behind something opaque of another panel
/// that is drawn after them; one line for each, which names the label, what covers it and its text. A
/// tooltip, details panel or open list may lie over other text of its own page, since it is read and then
/// goes; not over what it explains, nor over another page. The tutorial's words lie over nothing. With
/// `within`, only the labels below that node are read.
std::vector<std::string> FindCoveredText(const engine::Painter& painter,
                                         BadgesUnderPointedPanels badges = BadgesUnderPointedPanels::Count,
                                         MarksUnderLessons marks = MarksUnderLessons::SetAside,
                                         const engine::Node* within = nullptr);

/// The same for the world as it would be drawn now.
std::vector<std::string> FindCoveredText(const engine::World& world,
                                         BadgesUnderPointedPanels badges = BadgesUnderPointedPanels::Count,
                                         MarksUnderLessons marks = MarksUnderLessons::SetAside);

/// Every tooltip, details panel or open list of the painter's last frame that leaves the screen, or that is
/// still shown over a page drawn over what it explains, its own page being closed or hidden; one line for
/// each, which names the pop-up and its first text.
std::vector<std::string> FindStrayPopUps(const engine::Painter& painter);

/// Whether a text that is shown below the node is still growing in or shrinking away, as the entries of a
/// list do while it changes: read then, it would seem too small.
bool IsTextChangingSize(const engine::Node& root);

} // namespace ostrel
