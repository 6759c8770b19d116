/*
 * Tags the button of a settings row with its kind, which the screen reads on a click to choose the
 * action.
 */
#pragma once

#include "engine/scene/Component.h"

namespace pellora {

/// Says what a row of the settings stands for.
class SettingsItem : public Component {
public:
    // The order matters: nameOf() in Settings.cpp uses the number as an index, so a new kind needs
    // its name at the same place there.
    enum class SettingsItemType {
        Music,
        Sound_Effects,
        Ads_Free,
        Restore_Purchases,
        Rate_Us,
        More_Games,
        Contact_Us,
        Like_FB,
        Follow_Insta,
        Follow_Twitter,
        View_Privacy_Policy,
        Request_Your_Data,
        Delete_Your_Data,
        Hide_Your_Data,
        Turn_Off_Consent,
        IAP_Coins,
        VideoAd,
        Vibration,
        Themes,
        GameReset,
        Terms,
        PlayHelp,
        ScoreHelp,
        PowerUpHelp,
        Profile,
    };

    explicit SettingsItem(SettingsItemType type) : itemType(type) {}

    const SettingsItemType itemType;
};

}  // namespace pellora
