// A message with an OK button, in two sizes.
#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "foundation/screens/ClosableScreen.h"

namespace pellora {

class Text;
namespace kit {
class Dialog;
}

struct InfoData {
    std::string title;
    std::string infoText;
    /// Only the large dialog has room to heed it.
    Anchor textAlignment = Anchor::Centre;
    Action onPop;
};

class InfoDialogBase : public ClosableScreen {
public:
    using ClosableScreen::ClosableScreen;

protected:
    /// Adds the title, the message and the button.
    void buildLayout();
    void show(const InfoData& info);

    kit::Dialog* dialog = nullptr;
    Text* infoText = nullptr;

private:
    void onBtnOk() { OnBtnBack(); }
};

class InfoDialog : public InfoDialogBase {
public:
    InfoDialog() : InfoDialogBase(ScreenType::InfoDialog) {}
    void Init(const std::any& data) override;

private:
    void onCreate() override;
};

class InfoDialogSmall : public InfoDialogBase {
public:
    InfoDialogSmall() : InfoDialogBase(ScreenType::InfoDialogSmall) {}
    void Init(const std::any& data) override;

private:
    void onCreate() override { buildLayout(); }
};

}  // namespace pellora
