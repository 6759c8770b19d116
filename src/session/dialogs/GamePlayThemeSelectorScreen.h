#pragma once

#include <map>

#include "board/theme/ThemeManager.h"
#include "foundation/screens/ClosableScreen.h"

namespace pellora {

class Shape;
class Text;

/// The developers' picker of the game screen's theme. A choice takes effect only with SELECT, and is
/// remembered for the next opening.
class GamePlayThemeSelectorScreen : public ClosableScreen {
public:
    GamePlayThemeSelectorScreen() : ClosableScreen(ScreenType::GamePlayThemeSelectorScreen) {}

    void Init(const std::any& data) override;
    /// Shrinks the box on a tall screen.
    void setDialogSize() const;

private:
    void onCreate() override;
    void addTile(Node& grid, const ThemeData& theme);
    void showSelection();
    void showCurrent();

    void OnBtnThemeSelectClick(ThemeType theme);
    void OnBtnSelectClick();
    void OnBtnCancelClick() { OnBtnBack(); }

    Node* dialog = nullptr;
    Text* currentThemeText = nullptr;
    Text* selectThemeText = nullptr;
    std::map<ThemeType, Shape*> frames_;
    /// The tick on the theme in play, which need not be the one SELECT applies.
    std::map<ThemeType, Node*> currentMarks_;
    ThemeType selectedTheme = ThemeType::Default;
};

}  // namespace pellora
