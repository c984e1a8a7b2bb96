#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/painter.h"

#include <ostream>
#include <set>
#include <string>

namespace ostrel::playtest {

/// Reads every label each time a screen comes to rest, and writes down each text that spills out of its box,
/// is shrunk below a readable size, is drawn below the floor of text meant to be read (SmallestReadEmShare)
/// or lies hidden behind another panel, and each tooltip or menu out of its place.
class Proofreader {
public:
    /// At an animation speed below 1 a screen takes longer to come in, and is given longer before it is read.
    Proofreader(std::ostream& out, float speed);

    /// To be called after every step. `foreground` is a page over a game that stands still wherever it was,
    /// mid-move or mid-remark, as the options: of text that something covers, only that page's is read.
    void Watch(const std::string& screenState, const engine::Node* foreground = nullptr);

    /// Whether the screen on view has yet to be read.
    bool IsWaiting() const { return !state.empty() && !read; }

    /// Different texts seen that spill, are shrunk too far or are drawn below the floor, each counted once.
    int Faults() const { return static_cast<int>(seen.size()); }

    /// Different texts seen hidden behind another panel, and tooltips or menus that leave the screen or
    /// outlive their page, each counted once.
    int Covered() const { return static_cast<int>(covered.size()); }

private:
    void Read(const engine::Node* foreground);

    std::ostream& out;
    std::set<std::string> seen;
    std::set<std::string> covered;
    engine::Painter painter;

    std::string state;
    bool read = false;
    engine::DrawList lastFrame;
    int longestWaitSteps;
    int stepsInState = 0;
    int stillSteps = 0;
};

} // namespace ostrel::playtest
