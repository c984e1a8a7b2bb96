/*
 * Tests the dropdown and the text field through taps and key presses, as a player would use them.
 * The dropdown fixture records the reported values, and the text field fixture writes its submit
 * and end events to a string, so the tests see how often and in what order they are raised.
 * Several tests also check the state left behind: whether the list is gone, whether the host's
 * text field is closed and whether anything is still selected.
 */
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/text_field.h"
#include "engine/ui/ui_input.h"
#include "screen.h"

namespace engine {
namespace {

class Choosing : public testing::Test {
protected:
    Choosing() {
        // The pane's mask is no larger than the menu, and the button below is drawn later and lies
        // where the list opens. The list can be used only if it escapes both the mask and the
        // drawing order.
        BuildScreen(stage, R"(
            {"name": "pane", "size": [400, 100], "Mask": {}, "children": [
                {"name": "menu", "size": [400, 100], "Image": {},
                 "Dropdown": {"options": ["oak", "ash", "yew"], "caption": "$caption", "list": "$list"},
                 "children": [
                    {"id": "caption", "Label": {}},
                    {"id": "list", "active": false, "size": [400, 500], "anchor": [0.5, 0], "pivot": [0.5, 1],
                     "Mask": {}, "ScrollView": {"content": "$entries"}, "children": [
                        {"id": "entries", "anchor": [0.5, 1], "pivot": [0.5, 1], "ColumnLayout": {},
                         "SizeFitter": {"height": "Preferred"},
                         "children": [{"size": [400, 80], "Toggle": {}, "Label": {}}]}]}]}]},
            {"name": "later", "size": [1000, 200], "position": [0, -200], "Image": {}, "Button": {}})");

        menu = &stage.Find<Dropdown>("menu");
        menu->onValueChanged.Add([this](int value) { changes.push_back(value); });
    }

    Stage stage;
    Ref<Dropdown> menu;
    std::vector<int> changes;
};

TEST_F(Choosing, TheListOpensOverEverythingAndAnEntryClosesIt) {
    stage.Tap(menu);
    EXPECT_EQ(menu->Self().Children().back()->Name(), "Dropdown List");
    // Three entries of 80 each: the open list shrinks from the 500 of its template to what it
    // holds.
    EXPECT_EQ(menu->OpenList()->Size().y, 240);

    stage.Tap("yew");
    EXPECT_EQ(menu->Caption().Text(), "yew");
    // The caption and the inactive template remain, since the open list was an extra child that is
    // removed on closing.
    EXPECT_EQ(menu->Self().ChildCount(), 2);

    stage.Tap(menu);
    stage.Tap("yew");
    // The value is limited to the last option, 2, which is already chosen, so neither this nor the
    // second tap on yew is reported.
    menu->SetValue(7);
    EXPECT_FALSE(menu->IsOpen());
    EXPECT_EQ(changes, std::vector{2});
}

TEST_F(Choosing, AClickElsewhereOnlyClosesTheList) {
    int clicks = 0;
    stage.Find<Button>("later").onClick.Add([&] { ++clicks; });

    stage.Click(menu);
    // This point is on the button but outside the list, which is 400 wide. The click is used up by
    // closing the list and does not reach the button.
    stage.Click(ScreenCentre + Vec2(450, -200));
    EXPECT_FALSE(menu->IsOpen());
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(changes.empty());
}

TEST_F(Choosing, TheListStaysOnScreenAndGoesWithItsPane) {
    stage.Find("pane").SetLocalPosition(Vec2(0, -480));
    stage.Tap(menu);
    EXPECT_TRUE(stage.CanReach("yew"));
    // The menu's lower edge is at -530 and the screen ends at -540, so the list of 240 opens
    // upward from the menu's upper edge.
    EXPECT_EQ(menu->OpenList()->WorldRect().min.y, menu->Self().WorldRect().max.y);

    stage.Find("pane").SetActive(false);
    stage.Find("pane").SetActive(true);
    EXPECT_FALSE(menu->IsOpen());
    // Whatever caught clicks outside the open list must go along with it, or the button would stay
    // out of reach.
    EXPECT_TRUE(stage.CanReach("later"));
}

class Typing : public testing::Test {
protected:
    Typing() {
        BuildScreen(stage, R"({"name": "field", "size": [300, 80], "Image": {}, "Mask": {},
            "TextField": {"label": "$text", "caret": "$caret", "highlight": "$band", "characterLimit": 6},
            "children": [{"id": "text", "stretch": true, "Label": {"fontSize": 40, "alignment": "Left"},
                          "children": [{"id": "caret", "size": [2, 50]}, {"id": "band"}]}]})");

        field = &stage.Find<TextField>("field");
        field->onSubmit.Add([this](const std::string& text) { events += "submit:" + text + " "; });
        field->onEndEdit.Add([this](const std::string& text) { events += "end:" + text + " "; });
    }

    Stage stage;
    Ref<TextField> field;
    std::string events;
};

TEST_F(Typing, EditsByCharactersUpToTheLimit) {
    stage.Tap(field);
    stage.Type("勇者ab");
    stage.PressKey(Key::Home);
    stage.PressKey(Key::RightArrow);
    stage.PressKey(Key::Delete);
    // Three characters are left, so é, 1 and 2 go in at the caret, the line break is dropped and
    // the rest is cut off. The limit counts characters, not bytes.
    stage.Type("é\n12345");
    EXPECT_EQ(field->Text(), "勇é12ab");

    // Selects the 2 just typed. Cutting it and deleting the 1 leaves 勇éab, and pasting at the end
    // gives 勇éab2.
    stage.PressKey(Key::LeftArrow, Key::LeftShift);
    stage.PressKey(Key::X, Key::LeftCtrl);
    stage.PressKey(Key::Backspace);
    stage.PressKey(Key::End);
    stage.PressKey(Key::V, Key::LeftCtrl);
    stage.PressKey(Key::Enter);
    EXPECT_EQ(events, "submit:勇éab2 end:勇éab2 ");
    EXPECT_FALSE(stage.GetHost().textField);
}

TEST_F(Typing, AListenerCanFilterWhatIsTypedWithoutMovingTheCaret) {
    field->onValueChanged.Add([this](std::string text) {
        std::erase(text, '#');
        field->SetText(text);
    });

    field->SetText("ad");
    field->Focus();
    stage.PressKey(Key::End);
    stage.PressKey(Key::LeftArrow);
    stage.Type("b#");
    stage.Type("c");
    // The caret stood after the # that the listener removed. It has to end up behind the b, since
    // keeping its old index of 3 would give "abdc".
    EXPECT_EQ(field->Text(), "abcd");
}

TEST_F(Typing, AnUnfinishedWordIsShownButNotYetText) {
    stage.Tap(field);
    stage.GetHost().Send(TextComposed{"ゆう"});
    stage.Step();
    // During a composition Enter belongs to the unfinished word, so it must not submit the field.
    stage.PressKey(Key::Enter);
    EXPECT_EQ(stage.Find<Label>("text").Text(), "ゆう");
    EXPECT_EQ(field->Text(), "");

    stage.Type("勇");
    EXPECT_EQ(stage.Find<Label>("text").Text(), "勇");
    EXPECT_EQ(events, "");
}

TEST_F(Typing, EndsWithEscapeAPressElsewhereOrBeingHidden) {
    field->SetText("Old");

    field->Focus();
    stage.Type("<b>");
    // The tag shows as plain characters; read as markup it would have no width.
    EXPECT_GT(stage.Find<Label>("text").PreferredWidth(), 20);
    stage.PressKey(Key::Escape);

    field->Focus();
    // Focusing selects the old text, so typing replaces it: the event below says "New" and not
    // "OldNew", although six characters would fit.
    stage.Type("New");
    stage.Tap(Vec2(5, 5));
    EXPECT_EQ(events, "end:Old end:New ");

    field->Focus();
    field->Self().SetActive(false);
    // The field is shown again before the checks, so hiding must have ended the editing for good.
    field->Self().SetActive(true);
    EXPECT_FALSE(stage.GetHost().textField);
    EXPECT_EQ(UiInput::Current().Selected(), nullptr);
}

TEST_F(Typing, ALongTextSlidesToKeepTheCaretInView) {
    const auto caretShows = [&] {
        return field->Self().WorldRect().Contains(stage.Find("caret").WorldPosition());
    };
    // Zero means no limit here; the six characters of the fixture would be too short to slide.
    field->SetCharacterLimit(0);

    stage.Tap(field);
    stage.Type("The long road to the mountain");
    EXPECT_TRUE(caretShows());
    EXPECT_LT(stage.Find("text").LocalPosition().x, -100);

    stage.PressKey(Key::Home);
    EXPECT_TRUE(caretShows());
}

} // namespace
} // namespace engine
