/*
 * Opens dialogs by pushing a screen type with its data record, acts on them through taps, typing
 * and the back key, and checks what is shown and which callbacks ran. Callbacks made by note()
 * append a word to `trace`, so one string proves both which of them ran and in what order. The
 * record travels as std::any, so its type has to match the screen type. Several tests end by
 * checking that the stack is empty, since closing is part of each answer.
 */
#include "engine/gfx/Shape.h"
#include "engine/kit/Style.h"
#include "foundation/dialogs/ExButton.h"
#include "support/FoundationTest.h"
#include "support/Ui.h"

namespace pellora {
namespace {

class DialogsTest : public FoundationTest {
protected:
    // Lets a second pass after the push, so that what follows meets a dialog that has settled.
    static void open(ScreenType type, const std::any& record) {
        screens().pushScreen(type, record);
        runSeconds(1);
    }
    // Keeps the pointer and not a copy of the word, so pass string literals or something that
    // lives as long as the action.
    Action note(const char* word) {
        return [this, word] { trace += word; };
    }

    std::string trace;
};

TEST_F(DialogsTest, InputIsCountedWithoutBlanksAndHandedOverWithThem) {
    const std::vector<std::string> invalid{"Guest"};
    // Blanks don't count, so "a b" has two characters. The last two rows pin down the unit, which
    // agrees with UTF-16: the two emoji count as 4 and pass the minimum of 3, where code points
    // would give 2, and the twelve accented letters count as 12, where bytes would give 24. The
    // list of invalid values is matched with its case, so "guest" passes.
    const std::pair<const char*, const char*> cases[] = {
        {"a b", "Name should have at least 3 characters"},
        {"abcdefghijklm", "Name should not have more than 12 characters"},
        {"Guest", "This value is invalid"},
        {"guest", ""},
        {"🦊🐼", ""},
        {"éééééééééééé", ""},
    };
    for (const auto& [text, error] : cases) EXPECT_EQ(inputError(text, 3, 12, invalid), error) << text;

    const auto save = [this](const std::string& text) { trace += text; };
    // The text it starts with has only two characters that count, so the first Save is refused and
    // the dialog stays open.
    open(ScreenType::InputDialogSmall, InputDialogData{"Name", "Enter Name", 3, 12, invalid, save, " a b"});
    tap("Save");
    EXPECT_TRUE(showsText("at least 3"));
    runSeconds(0.5);
    tap("#input");
    // Typing alone takes the error away, before Save is tried again. With "c" there are three
    // characters that count, and the callback gets the text with all its blanks.
    typeText(" c ");
    EXPECT_FALSE(showsText("at least 3"));
    tap("Save");
    EXPECT_EQ(trace, " a b c ");
    EXPECT_EQ(screens().stackCount(), 0);
}

TEST_F(DialogsTest, AChoiceRunsOnlyTheAnswerThatWasGiven) {
    // "No" has an empty callback, so it only closes the dialog. The last action is for the back
    // key and must not run when a button is tapped.
    ChoiceDialogSmallTwoBtnsData question{"Sure?", "Really?",    {"Yes", "No"}, {note("yes "), {}},
                                          {},      note("back ")};
    const ScreenType type = ScreenType::ChoiceDialogSmallTwoBtns;
    open(type, question);
    EXPECT_TRUE(showsText("SURE?"));
    tap("Yes");
    open(type, question);
    tap("No");

    // Now there are two texts but one callback. Neither button can be tapped then, and the back
    // key is the only way out.
    question.buttonCallbacks.pop_back();
    open(type, question);
    EXPECT_TRUE(tappableControls().empty());
    pressBack();
    EXPECT_EQ(trace, "yes back ");
    EXPECT_EQ(screens().stackCount(), 0);
}

TEST_F(DialogsTest, AnAnswerThatDeletesIsRedAndALoneOneGreen) {
    using kit::Tone;
    const Action act = [] {};
    // Red becomes Danger only when the button has a callback and is not the only one. A lone
    // button is Go whatever its colour, and buttons without a colour are Plain.
    const struct {
        std::vector<std::string> texts;
        std::vector<Action> callbacks;
        std::vector<ButtonColor> colors;
        std::vector<Tone> tones;
    } cases[] = {
        {{"CONFIRM", "CANCEL"},
         {act, {}},
         {ButtonColor::Red, ButtonColor::Green},
         {Tone::Danger, Tone::Plain}},
        // A red button that only closes the question is no danger.
        {{"CONFIRM", "CANCEL"},
         {act, {}},
         {ButtonColor::Green, ButtonColor::Red},
         {Tone::Plain, Tone::Plain}},
        {{"NO", "YES"}, {{}, act}, {ButtonColor::Green, ButtonColor::Red}, {Tone::Plain, Tone::Danger}},
        {{"No", "Yes"}, {act, act}, {}, {Tone::Plain, Tone::Plain}},
        {{"Ok"}, {{}}, {ButtonColor::Red}, {Tone::Go}},
    };
    for (const auto& [texts, callbacks, colors, tones] : cases) {
        open(ScreenType::ChoiceDialogSmallTwoBtns,
             ChoiceDialogSmallTwoBtnsData{
                 .buttonTexts = texts, .buttonCallbacks = callbacks, .buttonColors = colors});
        for (size_t i = 0; i < tones.size(); ++i) {
            // The nodes are numbered from 1, the tones from 0.
            const Node* face = canvas->find(fmt::format("choice-{}", i + 1))->find("face");
            EXPECT_EQ(face->get<Shape>()->fillTop, kit::colorsOf(tones[i]).top) << texts[0] << i;
        }
        pressBack();
        runSeconds(0.5);
    }
}

TEST_F(DialogsTest, TheWaitIsGoneAtOnceWhenItEnds) {
    open(ScreenType::Loader, LoaderData{});
    // No time runs between the pop and the check, so the text has to vanish within the call and
    // not after a closing animation.
    screens().popScreen(ScreenType::Loader);
    EXPECT_FALSE(showsText("LOADING"));
    open(ScreenType::Loader, LoaderData{});
    EXPECT_TRUE(showsText("LOADING"));
}

TEST_F(DialogsTest, MessagesReportEveryCloseAndTheLoaderOnlyTheBackKey) {
    open(ScreenType::InfoDialog, InfoData{.title = "a", .infoText = "b", .onPop = note("ok ")});
    open(ScreenType::InfoDialogSmall, InfoData{.title = "c", .infoText = "d", .onPop = note("small ")});
    // Closed by code, so its callback must stay silent; the next loader is closed with the back
    // key and does report.
    open(ScreenType::Loader, LoaderData{note("unwanted ")});
    screens().popScreen(ScreenType::Loader);
    open(ScreenType::Loader, LoaderData{note("loader ")});
    pressBack();
    // The loader took the first back key; this one closes the small message beneath it.
    pressBack();
    runSeconds(0.3);
    tap("OK");
    // A record of the wrong type must neither break the dialog nor run its callback: it opens and
    // closes, and the trace stays as it was.
    open(ScreenType::InfoDialog, LoaderData{note("wrong record ")});
    pressBack();
    EXPECT_EQ(trace, "loader small ok ");
    EXPECT_EQ(screens().stackCount(), 0);
}

TEST_F(DialogsTest, AnAnswerMayOpenTheSameDialogAgain) {
    const auto message = [](const char* text, Action onPop) {
        screens().pushScreen(ScreenType::InfoDialog, InfoData{.infoText = text, .onPop = std::move(onPop)});
    };
    const auto question = [](const char* answer, const Action& then) {
        screens().pushScreen(
            ScreenType::ChoiceDialogSmallTwoBtns,
            ChoiceDialogSmallTwoBtnsData{.buttonTexts = {answer}, .buttonCallbacks = {then}});
    };
    // These actions refer to each other by reference, so each is declared before the one that uses
    // it and all have to live until the loop below is done.
    const Action secondMessage = [&] { message("two", note("done")); };
    const Action firstMessage = [&] { message("one", secondMessage); };
    question("Yes", [&] { question("Really", firstMessage); });

    // Each tap opens the next dialog from inside the callback of the one being closed, twice of
    // the same type. A count of 1 shows that the old one has left the stack and that its closing
    // did not take the new one along.
    for (const char* answer : {"Yes", "Really", "OK", "OK"}) {
        runSeconds(1);
        ASSERT_EQ(screens().stackCount(), 1) << answer;
        tap(answer);
    }
    EXPECT_EQ(trace, "done");
    EXPECT_EQ(screens().stackCount(), 0);
}

TEST_F(DialogsTest, ADialogHasTheChosenFontSetFromItsFirstOpening) {
    FontManager::instance->setCurrentFontIndex(static_cast<int>(FontType::Font1));
    // The choice has to survive the restart and be in place the first time the dialog is built.
    restart();
    open(ScreenType::InfoDialog, InfoData{});
    EXPECT_EQ(canvas->find("paragraph")->get<Text>()->font, Font::QuicksandBold);
}

TEST_F(DialogsTest, ATallScreenShrinksAllButTheInputDialogToTheScreensHeight) {
    // On screen, 0.8 of the size that the taller screen's height would give them, which is their size on
    // the shorter phone; the input dialog keeps its own.
    const auto pixelsPerUnit = [this](const char* screen) {
        // The world scale includes that of the canvas, so this gives pixels on the screen for one
        // unit of the dialog.
        return canvas->find(screen)->find("dialog")->worldTransform().scale().x;
    };
    std::vector<float> shown;
    for (const float height : {1920.0f, 2400.0f}) {
        restart({.screenSize = {1080, height}});
        open(ScreenType::InfoDialogSmall, InfoData{});
        open(ScreenType::InputDialogSmall, InputDialogData{});
        shown.push_back(pixelsPerUnit("InfoDialogSmall"));
        EXPECT_FLOAT_EQ(canvas->find("InputDialogSmall")->find("dialog")->scale.x, 1) << height;
    }
    EXPECT_FLOAT_EQ(shown[0], 1);
    // 0.8 * 2400 / 1920 is 1, the same as on the shorter screen.
    EXPECT_FLOAT_EQ(shown[1], 0.8f * 2400 / 1920);
}

TEST_F(DialogsTest, AnUntitledDialogClosesUpOverItsTitle) {
    const auto height = [this] { return canvas->find("InputDialogSmall")->find("dialog")->size().y; };
    std::vector<float> heights;
    // The titled dialog comes last again to show that the height lost without a title is fully
    // restored and does not stick to later openings.
    for (const char* title : {"Name", "", "Name"}) {
        open(ScreenType::InputDialogSmall, InputDialogData{.title = title});
        EXPECT_EQ(isVisible("#title"), *title != 0) << title;
        heights.push_back(height());
        pressBack();
        runSeconds(1);
    }
    EXPECT_LT(heights[1], heights[0] - 100);
    EXPECT_EQ(heights[2], heights[0]);
}

TEST_F(DialogsTest, ASwitchedOffButtonFadesItsLabel) {
    auto& button = canvas->addChild("button").add<ExButton2>();
    // The button fades the label that this member points to, so it is linked before the button is
    // switched off.
    button.Text = button.node().add<Text>("label");
    button.setInteractable(false);
    EXPECT_EQ(button.Text->color.a, 0.5f);
}

}  // namespace
}  // namespace pellora
