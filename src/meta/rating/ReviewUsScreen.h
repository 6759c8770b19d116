#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Node.h"
#include "foundation/records/PopUp.h"
#include "foundation/screens/IScreen.h"

namespace pellora {

class DotsLoaderController;
class Image;
class InputField;
class Text;
namespace kit {
class Dialog;
}

/// Asks for a rating. Five stars lead to the store, fewer to a feedback text that goes out as a mail.
/// Only a prompt that the game put up counts towards when it may ask again.
class ReviewUsScreen : public Component, public IScreen {
public:
    void Init(const std::any& data) override;
    void CleanUp() override;
    void OnBtnBack() override;

    /// Told instead of the thanks when the settings name no address for the feedback.
    static const char* const noSupportMailText;

    /// For a review service that reports the end of its dialog.
    void onNateveRateDone() { showThanksDialog(); }

private:
    static constexpr int maxStars = 5;
    using StarRow = std::array<Image*, maxStars>;

    void onCreate() override { buildLayout(); }
    void onPause(bool paused) override;

    void buildLayout();
    kit::Dialog& addDialog(Image& scrim, std::string title);
    StarRow addStars(Node& dialog, float size);
    void buildRateDialog(Image& scrim);
    void buildReviewDialog(Image& scrim);
    void buildLoaderDialog(Image& scrim);
    void buildThanksDialog(Image& scrim);
    void showStars();
    void enableDialog(const Node& shown);

    void onStarsClick(int stars);
    void onBtnReviewSubmitClick();
    void OnBtnOK();
    void showRating();
    void showLoader();
    void showThanksDialog();
    void logUserReview(const std::string& review, int stars) const;
    void pop(bool isReviewGiven);

    Node* defaultRateDialog = nullptr;
    Node* reviewDialog = nullptr;
    Node* loaderDialog = nullptr;
    Node* thanksDialog = nullptr;
    std::vector<Node*> allDialogs;
    StarRow defaultStarImages{};
    StarRow reviewStarImages{};
    Image* smilyImage = nullptr;
    InputField* userInput = nullptr;
    DotsLoaderController* dots_ = nullptr;

    Event<bool> OnPop;
    PopUp currentObj;
    bool isNative = false;
    bool fromHome = false;
    /// 0 until a star is tapped.
    int currentStars = 0;
    /// The store was asked for, so a pause of the app means that it took over.
    bool isWaitingForDialog = false;
    /// The feedback's mail is about to open; the thanks wait for it.
    bool isSendingMail = false;
    /// Ends with each opening.
    Scope timers_;
};

}  // namespace pellora
