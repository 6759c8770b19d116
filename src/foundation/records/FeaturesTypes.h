// The type numbers of features-config records. Most are only reserved.
#pragma once

namespace pellora {

namespace FeaturesTypes {
// These numbers arrive in `FeaturesConfig::type`, so changing one here stops it matching the
// records already stored or sent. They are plain ints, and nothing checks that a new one is
// unused. A record may also carry a number that has no name here.
inline constexpr int REWARDED_ADS = 0;
inline constexpr int MOPUB_REWARDED_VIDEO = 8;
inline constexpr int ADMOB_REWARDED_VIDEO = 9;
inline constexpr int MOPUB_BANNER_ADS = 12;
inline constexpr int ADMOB_BANNER_ADS = 14;
inline constexpr int MOPUB_INTERSTITIAL_ADS = 15;
inline constexpr int ADMOB_INTERSTITIAL_ADS = 17;
inline constexpr int ADMOB_INTERSTITIAL_ADS_STILL = 18;
inline constexpr int INTERSTITIAL_ADS = 19;
// Other lists number their kinds separately: 30 is also `RewardTypes::DAILYCHALLENGE` and
// `IAPProductType::ADFREE`. Compare a number only with the list that its field belongs to.
inline constexpr int DAILY_REWARD = 30;
inline constexpr int REVIVE = 40;
inline constexpr int FACEBOOK_INVITE = 41;
inline constexpr int FACEBOOK_LIKE = 42;
inline constexpr int SHARE = 43;
inline constexpr int AdFreePopPup = 44;
inline constexpr int APP_REVIEW = 50;
inline constexpr int INFO_POPUP = 51;
inline constexpr int ACTION = 52;
inline constexpr int GameMilestones = 60;
inline constexpr int GameColorUnlock = 70;
inline constexpr int GameBoardSettings = 80;
inline constexpr int BombSettings = 81;
inline constexpr int GameMechanicsSettings = 82;
inline constexpr int DifficultySettings = 83;
inline constexpr int MultiColorSettings = 84;
inline constexpr int HackerSettings = 85;
inline constexpr int Scoring = 86;
inline constexpr int Combo = 87;
inline constexpr int GameInputsSettings = 90;
inline constexpr int SideGlow = 91;
inline constexpr int CameraShake = 92;
inline constexpr int PreDefine = 95;
inline constexpr int Journey = 100;
// Shares its name with the struct `RewardDef`, whose own `type` is one of `RewardTypes` and not
// one of these numbers.
inline constexpr int RewardDef = 105;
inline constexpr int DailyRewardDef = 106;
inline constexpr int SqlsDef = 109;
inline constexpr int DailyChallenges = 110;
inline constexpr int FriendChallenges = 111;
inline constexpr int InboxMessages = 112;
// Inside this namespace the name hides the struct `pellora::FeaturesConfig`. Keep the
// `FeaturesTypes::` prefix at the point of use, since a using-directive would make the bare name
// ambiguous in code outside `pellora`.
inline constexpr int FeaturesConfig = 113;
inline constexpr int GameLevels = 114;
inline constexpr int LEAD = 115;
inline constexpr int UserGifts = 116;
inline constexpr int UserProgress = 117;
inline constexpr int MyRankOnLevelBrowser = 120;
inline constexpr int IAPProductDef = 121;
inline constexpr int isIAPDiscAvailable = 122;
inline constexpr int DesignYourOwnGame = 123;
inline constexpr int HintHelperDef = 124;
inline constexpr int GameLevelBucket = 125;
inline constexpr int UpdateUserProfile = 201;
inline constexpr int LevelCompleteNormal = 202;
inline constexpr int GameUIAdsRefreshSchTime = 300;
inline constexpr int AdmobBannerRequestRefreshTime = 301;
inline constexpr int UploadNonFBUsersProgress = 302;
inline constexpr int DoCrashOnTestUser = 399;
inline constexpr int InAppNotiDef = 400;
inline constexpr int UI_Params = 1000;
inline constexpr int PiecesProbabs = 1010;
inline constexpr int StarScore = 1011;
inline constexpr int userLevelDef = 1012;
// From here on the list is no longer in ascending order, so look through all of it before taking a
// number.
inline constexpr int UserSession = 600;
inline constexpr int ColorThemes = 700;
inline constexpr int UXSettings = 801;
inline constexpr int FenlockFbProfile = 999;
inline constexpr int SPLASH_MSG = 900;
inline constexpr int POWER_UPS = 1100;
inline constexpr int ABTest = 2300;
// The record of this type carries its parameters in `tag5`, as JSON text that lists `Game_Config`
// entries.
inline constexpr int GameParam = 3000;
}  // namespace FeaturesTypes

}  // namespace pellora
