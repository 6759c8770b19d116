// When `AppManager` lets the app ask the player for something: a rating, a nickname, a share.
#pragma once

#include <string>

#include "engine/time/DateTime.h"
#include "foundation/records/PopUp.h"

namespace pellora {

class Prompts {
public:
    /// The first day on which the player may be asked for a rating again.
    DateTime NativeRatePopupDt;
    /// Reads it from the preferences.
    void loadRatePopupDate();

    /// Whether that day has come.
    bool doShowRatePopUp();
    /// `doShow` is false unless the features config has the prompt.
    PopUp getRatePopUp();
    /// These two silence the prompt for some days.
    void onNativeRatePopUpShown(const PopUp& popUp, int stars);
    void onNativeRatePopUpCancel(const PopUp& popUp);

    /// A prompt of that `PopUpType`, to be shown until it has been declined too often.
    PopUp GetPopUpByType(const std::string& popUptype);

    /// True at most once in 48 hours.
    bool doShowNameChangerPopup();

    /// Whether the date stored under `key` is absent or at least that old.
    static bool isTime(const std::string& key, int diffLimitInHours);

private:
    void silenceRatePopUp(int days);
};

}  // namespace pellora
