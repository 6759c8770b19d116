// The home screen's tab bar. A tab opens its screen on the stack, in place of the last tab's.
#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace pellora {

class Button;

/// `None` is the bare home state, which turns into `Home` at once. `achiv` is the rate-us prompt.
enum class BottomButtonType { None, achiv, Leaderboard, Shop, Home, settings, Share };

/// On a tab's button: which tab it is.
class BottomBarBtnType : public Component {
public:
    explicit BottomBarBtnType(BottomButtonType tab) : type(tab) {}

    const BottomButtonType type;
};

class BottomBarAnimated : public Component {
public:
    static inline Handle<BottomBarAnimated> instance;

    BottomButtonType currentType = BottomButtonType::Home;

    /// Selects the tab and opens what it stands for.
    void showScreen(BottomButtonType type, bool ignoreSound);
    /// The same with a click. The shop and the settings first close the daily bonus.
    void openTab(BottomButtonType type);
    void showScreenFromHomeTop(BottomButtonType type);
    /// Uncovers the tabs.
    void StartAnimation() const { loadingImage->setActive(false); }

    /// The daily bonus has a place in the bar, but is no tab: it opens over the home screen.
    Button& dailyButton() const { return *dailyButton_; }
    /// While the daily bonus is open its place is raised, as a tab's is, and every tab leads away from it.
    void raiseDailyBonus();
    /// The daily bonus has closed itself: back to the bare home screen.
    void onDailyBonusClosed();
    Node& dailyBadge() const { return *dailyBadge_; }

private:
    struct UIBtnsData {
        BottomButtonType type;
        Node* image;
        Node* text;
        Node* btn;
    };

    void onCreate() override;
    void onStart() override;

    void buildLayout();
    Button& addSlot(const char* name, const char* caption, int place);
    void addTab(BottomButtonType type, const char* name, const char* glyph, const char* caption, int place);
    /// The label that shows under the raised icon.
    static Node& addRaisedLabel(Node& slot, const char* caption);

    void OnBtnClick(const BottomBarBtnType& btn);
    void openScreenOf(BottomButtonType type);
    void onPopScreen();
    static void removeAllScreens();

    const UIBtnsData& entryOf(BottomButtonType type) const;
    void selectionAnimation(BottomButtonType type);
    void selectBareHome();
    void showBareHomeAtOnce();
    /// The daily bonus's entry and those of `uIBtnsDatas`.
    std::vector<const UIBtnsData*> allEntries() const;
    /// Lowers every other entry. Its icon and label grow over `growSeconds`, while its dim caption fades.
    void raiseOnly(const UIBtnsData& chosen, float growSeconds);
    void moveSelectionTo(const UIBtnsData& chosen) const;
    Node& captionOf(const UIBtnsData& entry) const;

    /// Carries a dim caption for each slot, which the selection covers.
    Node* ground_ = nullptr;
    Node* loadingImage = nullptr;
    Node* btnBgRect = nullptr;
    Node* selectedBgRect = nullptr;
    std::vector<UIBtnsData> uIBtnsDatas;
    Button* dailyButton_ = nullptr;
    /// No tab of its own, so never chosen by type.
    UIBtnsData dailyEntry_{};
    bool isDailyRaised_ = false;
    Node* dailyBadge_ = nullptr;
    /// The way back from the share tab; choosing another tab ends it.
    Scope shareReturn_;
};

}  // namespace pellora
