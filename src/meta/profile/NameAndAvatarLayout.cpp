/*
 * Builds the nodes of the profile dialog: the avatar grid, the name field and the two buttons.
 * onCreate fills the pointers that Init, chooseAvatar and the button handlers use without a check,
 * so it has to run before them. The avatars are stored in the order of their numbers, which lets
 * the rest of the class use a number as an index.
 */
#include "engine/core/Strings.h"
#include "engine/kit/Kit.h"
#include "foundation/text/Texts.h"
#include "meta/profile/Avatars.h"
#include "meta/profile/NameAndAvatarSelectionScreen.h"

namespace pellora {

namespace {
constexpr int avatarColumns = 4;
/// Leaves room for the chosen one to grow.
constexpr float cellSize = 168;
// At the chosen scale of 1.4 a disc is 173.6 wide and reaches 86.8 from its centre. The next disc
// begins at 168 - 62 = 106, so the two do not touch.
constexpr float avatarSize = 124;
}  // namespace

void NameAndAvatarSelectionScreen::onCreate() {
    dialogBox = &kit::dialog(node(), "YOUR PROFILE").node();
    // The box is made under the screen's node and then moved into the holder, so that the opening
    // can scale the holder while a refusal shakes the box.
    dialog = &node().addChild("holder").stretch();
    dialogBox->setParent(*dialog);

    addAvatars(*dialogBox);
    addNameField(*dialogBox);

    Node& buttons = kit::row(*dialogBox, kit::metrics::buttonHeight).node();
    kit::button(buttons, "cancel")
        .sized(340, 140)
        .label(toUpper(Texts::ButtonsTexts::cancel))
        .onClick(this, &NameAndAvatarSelectionScreen::onBtnCancelClick);
    kit::button(buttons, "ok", kit::Tone::Go)
        .sized(340, 140)
        .label(toUpper(Texts::ButtonsTexts::ok))
        .onClick(this, &NameAndAvatarSelectionScreen::onBtnOkClick);
}

void NameAndAvatarSelectionScreen::addAvatars(Node& parent) {
    Node& grid = kit::well(parent, "avatars").node().sized(kit::metrics::dialogInnerWidth, 0);
    // Four columns of 168 and a padding of 18 on both sides take 708 in width. The 12 avatars fill
    // three rows, and the well's height of 0 is replaced by that of its content.
    auto& layout = grid.add<GridLayout>(Vec2(cellSize), Vec2(0), avatarColumns);
    layout.padding = Insets::all(18);
    layout.fitContent = true;

    for (int number = 0; number < avatarCount; ++number) {
        Button& button = kit::tapArea(grid, fmt::format("avatar-{}", number));
        // number is captured by value, since the loop has ended long before a tap.
        button.onClick.add(this, [this, number] { onBtnAvatarSelection(number); });
        // The disc is what grows, not the tap area around it, so the grid's cells keep their size.
        Node& disc = button.node().addChild("disc").sized(avatarSize, avatarSize);
        disc.add<Shape>(kit::colors::panel, ShapeStyle::round);
        disc.addChild("face").stretch(Insets::all(18)).add<Image>(avatarSprite(number)).keepAspect = true;
        avatarObjs.push_back(&disc);
    }
    // A child of the disc, so it grows along. It starts on avatar 0 and chooseAvatar moves it.
    avatarRing = &avatarObjs.front()->addChild("ring").stretch();
    avatarRing->add<Shape>(
        ShapeStyle{ShapeStyle::round, Color::clear(), Color::clear(), 6, kit::colors::gold});
}

void NameAndAvatarSelectionScreen::addNameField(Node& parent) {
    constexpr float width = kit::metrics::dialogInnerWidth;
    Node& column = kit::column(parent, width, 12).node();
    kit::label(column, "NICKNAME", kit::fontSize::small, kit::colors::softText);
    inputField = &kit::inputField(column, "nickname");
    inputField->node().sized(width, kit::metrics::rowHeight);
    inputField->onValueChanged.add(this, &NameAndAvatarSelectionScreen::onInputFieldValueChange);
    errorText = &kit::label(column, "", kit::fontSize::small, kit::colors::pink);
    // The fixed height keeps a line free for the error, so that the buttons below need not move
    // when one appears.
    errorText->node().sized(width, 44);
}

}  // namespace pellora
