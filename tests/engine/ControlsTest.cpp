/*
 * Drives toggles, dropdowns and text fields with simulated taps, keys and text, and compares what
 * their callbacks record with what is visible. Callbacks append to lists, so the tests check the
 * order and number of notifications as well as their values. A text field has to be tapped before
 * it takes typing, and several tests rely on the caret staying where the previous key left it.
 */
#include <gmock/gmock.h>

#include "engine/UiTest.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"

namespace pellora {
namespace {

using testing::ElementsAre;

using ControlsTest = UiTest;

TEST_F(ControlsTest, ToggleNotifiesOfTapsAndSetsButNotOfQuietSets) {
    auto& toggle = box(canvas, "sound", {0, 0}).add<Toggle>();
    std::vector<bool> values;
    std::vector<bool> shown;
    toggle.onValueChanged.add(canvas, [&](bool on) { values.push_back(on); });
    toggle.onShownChanged.add(canvas, [&](bool on) { shown.push_back(on); });

    tap("#sound");
    // The tap has already switched it on, so this changes nothing and reaches neither list. The
    // quiet set that follows reaches only the shown list.
    toggle.setOn(true);
    toggle.setOnWithoutNotify(false);
    toggle.setOn(true);
    EXPECT_THAT(values, ElementsAre(true, true));
    EXPECT_THAT(shown, ElementsAre(true, false, true));
}

TEST_F(ControlsTest, DropdownListEscapesMasksScrollsAndClosesEveryWay) {
    Node& window = box(canvas, "window", {0, -800}, {400, 140});
    // The window is no taller than the dropdown and masks its children, so the open list must be
    // drawn outside it to be seen or tapped.
    window.masks = true;
    Node& node = box(window, "choice", {0, 0}, {400, 140});
    auto& dropdown = node.add<Dropdown>();
    dropdown.setCaption(node.add<Text>());
    dropdown.setOptions({"a", "b", "c", "d", "e", "f", "g", "h", "i", "last"});
    std::vector<int> values;
    dropdown.onValueChanged.add(canvas, [&](int value) { values.push_back(value); });
    button(canvas, "beside", {400, 800});

    tap("#choice");
    // The tenth option starts out of sight, and the tap below has to reach it by scrolling.
    EXPECT_FALSE(showsText("last"));
    tap("last");
    EXPECT_THAT(visibleTexts(), ElementsAre("last", "beside"));

    tap("#choice");
    pressBack();
    EXPECT_FALSE(dropdown.isOpen());
    // Closing the list uses up the back press, so nothing else reacts to it.
    EXPECT_FALSE(input().backPressed());

    tap("#choice");
    // This lands on the "beside" button, yet must only close the list. The single click expected
    // at the end comes from the last tap.
    tapAt(at(400, 800));
    EXPECT_FALSE(dropdown.isOpen());

    tap("#choice");
    // Destroyed with its list open: a list left behind would catch the tap on "beside".
    window.destroy();
    runFrames(1);
    tap("#beside");
    // Options count from zero, so "last" is 9. Closing without a choice reports no value.
    EXPECT_THAT(values, ElementsAre(9));
    EXPECT_THAT(clicks, ElementsAre("beside"));
}

class InputFieldTest : public UiTest {
protected:
    InputField& field = box(canvas, "name", {0, 0}, {500, 140}).add<InputField>();
};

TEST_F(InputFieldTest, EditsWholeCharactersAtTheCaret) {
    field.placeholder().setText("Your name");
    // No field is being edited yet, so there is nowhere for the text to go.
    EXPECT_THROW(typeText("lost"), UiError);
    tap("Your name");
    // Left puts the caret before z, and Backspace removes the flag whole although it is two code
    // points. After "ü" the text is "éüz". Backspace at the start and Delete at the end do
    // nothing, while Delete at the start takes the é.
    typeText("é🇫🇷z");
    pressKey(Key::Left);
    pressKey(Key::Backspace);
    typeText("ü");
    pressKey(Key::Home);
    pressKey(Key::Backspace);
    pressKey(Key::Delete);
    pressKey(Key::End);
    pressKey(Key::Delete);
    EXPECT_THAT(visibleTexts(), ElementsAre("üz"));

    // One unit inside the left edge of the 500 wide field, which puts the caret before the first
    // character.
    tapAt(at(-249, 0));
    typeText("a");
    field.setMasked(true);
    EXPECT_EQ(field.text(), "aüz");
    EXPECT_THAT(visibleTexts(), ElementsAre("•••"));
}

TEST_F(InputFieldTest, ArabicIsJoinedAndRunsFromRightToLeftWhileTyped) {
    tap("#name");
    typeText("\u0628\u0627");
    EXPECT_EQ(field.text(), "\u0628\u0627");
    EXPECT_THAT(visibleTexts(), ElementsAre("\uFE8E\uFE91"));
    // Deleting takes the letter typed last, which is drawn on the left.
    pressKey(Key::Backspace);
    EXPECT_EQ(field.text(), "\u0628");
}

TEST_F(InputFieldTest, PastedTextIsCleanedAndCutToTheLimit) {
    field.characterLimit = 5;
    // The line break becomes one space, the control character goes and the invalid byte turns into
    // U+FFFD. With ñ and b that makes five characters, so "cd" is cut.
    input().readClipboard = [] { return "a\r\n\x01\xFFñbcd"; };
    int changes = 0;
    field.onValueChanged.add(canvas, [&](const std::string&) { ++changes; });

    tap("#name");
    pressKey(Key::V);
    pressKey(Key::V, true);
    // The field is full, so this neither alters the text nor counts as a change.
    typeText("more");
    EXPECT_EQ(field.text(), "a \uFFFDñb");
    EXPECT_EQ(changes, 1);
}

TEST_F(InputFieldTest, TheEditEndsOnceAndBeforeAnotherControlIsClicked) {
    // Shares the list with the button's clicks so that their order can be compared.
    field.onEndEdit.add(canvas, [&](const std::string& text) { clicks.push_back("end " + text); });
    button(canvas, "save", {0, -400});

    tap("#name");
    typeText("a");
    pressKey(Key::Enter);
    // The first Enter ended the edit, so this one must not report it again.
    pressKey(Key::Enter);
    field.setMultiLine(true);
    tap("#name");
    pressKey(Key::Enter);
    typeText("b");
    // From the end of "a\nb" the caret moves up to just after the a, which is where the c goes.
    pressKey(Key::Up);
    // Text and tap are fed without a frame between them. The edit must still take in the c and end
    // before the button is clicked.
    input().feedText("c");
    input().feedPointerDown(at(0, -400));
    input().feedPointerUp(at(0, -400));
    runFrames(3);
    EXPECT_THAT(clicks, ElementsAre("end a", "end ac\nb", "save"));
}

TEST_F(InputFieldTest, LongTextScrollsToKeepTheCaretInSight) {
    tap("#name");
    for (const bool multiLine : {false, true}) {
        field.setMultiLine(multiLine);
        typeText("a good many words, far more than the field has room for on one line or on two");
        for (const Key key : {Key::Home, Key::End}) {
            pressKey(key);
            EXPECT_TRUE(field.node().worldBounds().contains(field.caret().node().worldPosition()));
        }
    }
}

}  // namespace
}  // namespace pellora
