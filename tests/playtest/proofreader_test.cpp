#include "playtest/proofreader.h"

#include "support/stage.h"

#include <gtest/gtest.h>

#include <sstream>

namespace ostrel::playtest {
namespace {

// Each label has a panel of its own drawn after it, on a canvas of its own unless said otherwise. Only the
// tip that lies over a word of "Total" hides text that a player means to read: the note lies over a port that
// its own pop-up has already hidden.
constexpr std::string_view Screen =
    R"({"name": "Screen", "Camera": {}, "Canvas": {"mode": "Overlay"}, "children": [
    {"name": "total", "size": [400, 60], "position": [0, 300], "Label": {"text": "Total 120", "fontSize": 40}},
    {"name": "tip", "size": [120, 80], "position": [0, 300], "Canvas": {}, "Image": {}},

    {"name": "shaded", "size": [400, 60], "position": [0, 150], "Label": {"text": "Shaded", "fontSize": 40}},
    {"name": "shadow", "size": [400, 80], "position": [0, 150], "Canvas": {}, "Image": {"color": "#00000040"}},

    {"name": "gold", "size": [800, 60], "position": [0, 0],
     "Label": {"text": "Gold", "fontSize": 40, "alignment": "Left"}},
    {"name": "beside", "size": [300, 80], "position": [250, 0], "Canvas": {}, "Image": {}},

    {"name": "sea", "size": [400, 100], "position": [0, -300], "Canvas": {}, "children": [
        {"name": "port", "size": [400, 60], "Label": {"text": "Port", "fontSize": 40}},
        {"name": "popup", "size": [500, 120], "Image": {}}]},
    {"name": "note", "size": [200, 80], "position": [0, -300], "Canvas": {}, "Image": {}},

    {"name": "cheers", "size": [400, 60], "position": [-400, 300], "Label": {"text": "Cheers", "fontSize": 40}},
    {"name": "sparks", "position": [-400, 300], "Canvas": {}, "ParticleSystem": {"playOnEnable": true,
     "burst": {"count": 30, "lifetime": [100, 100], "size": [200, 200], "speed": [0, 0], "radius": 60}}},

    {"name": "card", "size": [400, 100], "position": [0, -150], "Canvas": {}, "children": [
        {"name": "title", "size": [400, 60], "Label": {"text": "Room", "fontSize": 40}},
        {"name": "gem", "size": [80, 80], "Image": {}}]}]})";

TEST(
    Proofreader,
    WritesDownTextHiddenBehindAnotherPanelButNotBehindAShadowItsBoxOrItsOwnPanelNorWhatItsPanelHidesNorSparks) {
    engine::Stage stage({.pixels = {1280, 720}});
    stage.Build(Screen);
    std::ostringstream out;
    Proofreader proofreader(out, 1.0f);

    for (int step = 0; step < 3 * engine::StepsPerSecond; ++step) {
        stage.Step();
        proofreader.Watch("Sums");
        if (!proofreader.IsWaiting()) {
            break;
        }
    }

    EXPECT_EQ(out.str(), "Text on Sums: Screen/total is covered by Screen/tip: Total 120\n");
    EXPECT_EQ(proofreader.Covered(), 1);
    EXPECT_EQ(proofreader.Faults(), 0);
}

} // namespace
} // namespace ostrel::playtest
