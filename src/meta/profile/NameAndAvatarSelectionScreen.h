// Lets the player choose the nickname and the avatar that others see on the leaderboards.
#pragma once

#include <string>
#include <vector>

#include "foundation/screens/ClosableScreen.h"

namespace pellora {

class InputField;
class Text;

struct NameAndAvatarSelectionScreenData {
    /// Blanks do not count towards either limit.
    int minCharLimit = 0;
    int maxCharLimit = 0;
    /// Refused exactly as they stand.
    std::vector<std::string> invalidVals;
    /// Runs whether or not a name was saved.
    Action onPop;
    std::string inputFieldText;
};

class NameAndAvatarSelectionScreen : public ClosableScreen {
public:
    NameAndAvatarSelectionScreen() : ClosableScreen(ScreenType::NameAndAvatarSelectionScreen) {}

    void Init(const std::any& data) override;
    void CleanUp() override;

private:
    // In NameAndAvatarLayout.cpp.
    void onCreate() override;
    void addAvatars(Node& parent);
    void addNameField(Node& parent);

    void initAnim();
    void chooseAvatar(int index, float growSeconds);
    void onBtnAvatarSelection(int index);
    void onInputFieldValueChange(const std::string& input);
    void onBtnOkClick();
    void onBtnCancelClick() { OnBtnBack(); }
    void save(const std::string& name) const;

    /// The outer node grows at the opening and the box in it shakes, so that neither stops the other.
    Node* dialog = nullptr;
    Node* dialogBox = nullptr;
    Node* avatarRing = nullptr;
    /// By avatar number.
    std::vector<Node*> avatarObjs;
    InputField* inputField = nullptr;
    Text* errorText = nullptr;

    int minChLimit = 0;
    int maxChlimit = 0;
    std::vector<std::string> invalidValues;
    int avatarIndex = 0;
};

}  // namespace pellora
