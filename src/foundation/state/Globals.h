// The app's shared state and its tuning values. The defaults below are overwritten by the features config
// and, for the running app, by the developers' panel. Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/AppLocal.h"
#include "engine/core/Math.h"
#include "engine/time/DateTime.h"
#include "foundation/prefs/GameSettings.h"
#include "foundation/prefs/StoredValues.h"
#include "foundation/records/AdRecords.h"
#include "foundation/records/AdventureLevel.h"
#include "foundation/records/FeaturesConfig.h"
#include "foundation/records/RewardRecords.h"
#include "foundation/records/UserSession.h"

namespace pellora {

struct UserProfile;

struct Globals {
    Globals();
    Globals(const Globals&) = delete;
    Globals& operator=(const Globals&) = delete;

    // The app and this run.

    /// The version's digits with a dot between each two: 2.0.15 shows as "2.0.1.5" and counts as 2015.
    std::string AppVersion;
    int AppVersionNumeric = 0;
    std::string os = "android";
    /// The start of this run, despite its name.
    DateTime installDt;
    bool firstTimeSession = true;
    DateTime FristSession_StartTime;
    bool IsAppInFG = true;
    /// When the app last went to the background.
    DateTime appBGDT;
    bool isMemoryWarning = false;
    /// The scene last reported to the services.
    std::string CurrentScene;
    /// Seconds; the step of the frame-counted effects.
    float frameTime = 0.016667f;

    // The player.

    /// Null until start-up has loaded it. Every save replaces it with a fresh copy, so read it again after
    /// one: a pointer kept from before stays valid, but changes to it are no longer the player's.
    std::shared_ptr<UserProfile> userProfile;
    /// Makes the next profile update go to the cloud.
    bool isMajorChangeInUserProfile = false;
    GameSettings gameSettings;
    UserSession userSession;
    bool IsNewHighScoreMade = false;
    TimeSpan TimeToNextDailyReward;
    DateTime IAPDiscExpiryTime;
    std::optional<AdventureLevel> currentGameLevel;

    // Outside services.

    bool isBackendInit = false;
    /// Analytics events raised before the backend was ready.
    std::vector<std::string> analyticsPendingEvtList;
    /// The features config. Look records up with `DatabaseManager::GetFeaturesConfig`, which loads it.
    std::vector<FeaturesConfig> fc;
    DateTime ServerDateTime;
    bool fetchingLocation = false;
    NullableText PushDeviceToken;
    std::string FBUserName;
    int fbLoginProgressPercentage = 0;
    /// The profile that the features config puts forward.
    std::shared_ptr<UserProfile> fenlockProfile;
    /// The pass phrase of the developer mode, once it is fetched. Never log it.
    NullableText tstcred;

    // A/B tests.

    bool isAbTestEnable = true;
    bool isABSetupCompleted = false;
    /// The tags carried over when a cloud profile replaces the stored one.
    NullableText abtest = "";
    NullableText abtestId = "";
    std::string currentABTestId;
    std::string secondaryABTestId;

    // Ads.

    /// Banners shown, interstitials closed and videos finished since the profile was last saved.
    int bnr = 0;
    int ints = 0;
    int rv = 0;
    bool blockInterstitialAds = false;
    /// Since the last ad break.
    int piecePlacedCount = 0;
    /// Built at the first interstitial check.
    std::optional<InterstitialIntervals> interstitialIntervals;
    DateTime lastIntShownDT;
    DateTime lastIntTime;
    DateTime lastIntRestDT;
    DateTime INT_REQUEST_DT;
    DateTime INT_EXPIRE_DT;
    DateTime RV_REQUEST_DT;
    bool IS_INT_REQUESTED = false;
    bool IS_RV_REQUESTED = false;
    bool IsleftforRVorIAP = false;
    bool isMediationConsentApply = false;
    bool isAdaptivebanner = true;

    // The board.

    int board_rows = 97;
    int board_cols = 80;
    /// Sand at or above this row ends the game.
    int GameOverLineLimit = 75;
    /// Grains along each side of a piece's cell.
    int matrixExpandFactor = 7;
    /// The width of the bands in which a piece counts as placed left or right.
    int numberOfSideColumns = 25;
    /// Grain steps per settling pass; it also paces the fall and the clear.
    int sandSpeed = 4;
    /// Seconds that a cleared grain takes to fade.
    float destroySpeed = 0.75f;
    /// Seconds of rest after a clear.
    float fallDelay = 0.3f;
    int DefaultThemeIndex = 2;
    /// Shares from 0 to 1, measured after each settle; the height is a share of `GameOverLineLimit`.
    float currentBoardFillPercentage = 0;
    float currentBoarHeightPercentage = 0;

    // Layout and dragging.

    /// World units.
    float boardYposition = 0.925f;
    float slotsPositionY = -2.4f;
    /// The lower (x) and upper (y) edge, as shares of the screen's height.
    Vec2 powerupButtonsAnchorY{0.135f, 0.171f};
    Vec2 milestoneprogressbarAnchorY{0.875488f, 0.992622f};
    /// The share of its slot that a tray piece may fill.
    float slotFillArea = 0.85f;
    /// How far a held piece moves for each unit that the finger does.
    float inputFactor = 1.4f;
    /// How far a piece lifts when it is picked up.
    float startingInputJump = 0.13f;

    // Scoring.

    /// Points per grain, before the percentages that high scores add.
    float pixelWeightage = 0.45f;
    int scoreIncrease100KPercentage = 75;
    int scoreIncrease1MPercentage = 150;
    /// Combo caps: up to a score of 100,000, up to 1,000,000, and above.
    int comboLimit0K = 10;
    int comboLimit100K = 10;
    int comboLimit1M = 20;
    /// Classic scoring: flat points per grain, and earlier colour unlocks.
    bool ZQMode = false;
    bool OldColorUnlockLogic = false;
    /// The milestone from which the player may be asked for a rating.
    int reviewScore = 50000;

    /// The points that one grain is worth at the profile's current score.
    float baseScore() const;

    // Dealing.

    int difficultyStartPoint = 10;
    int difficultyInterval = 5;
    bool isMultiColorActive = true;
    int multiColorCount = 2;
    int minMultiColorPieces = 1;
    /// How many pieces of a tray may share a colour.
    int allowSameColorCount = 2;
    /// The score bands of the classic mode.
    int MediumLevelScore = 120;
    int HardLevelScore = 190;
    static constexpr int AdvPerfectFitTillPiece = 9;

    // The check for players who pile their sand in one pattern.

    bool isPatternHackerEnable = true;
    bool isHackeruser = false;
    /// The number of the `PatternType` last seen.
    int patternType = 0;
    int hackerPatternHeight = 0;
    int hackerPatternHeightLimit = 40;
    int hackerPatternMovesCount = 0;
    int hackerPatternMinValidMoves = 4;
    int peakPlacementLimit = 10;

    // Power-ups and revives.

    /// Gems; the "hammer" is the wand.
    int bombPowerUpCost = 50;
    int hammerPowerUpCost = 50;
    /// The side of the square that a bomb clears, in cells.
    int bombEffectSquareTiles = 57;
    bool isRandomBombActive = false;
    int ReviveLogic = 0;
    /// The shares of the board that a revive clears down to.
    float ReviveTargetFillPercentage = 0.5f;
    float ReviveTargetHightPercentage = 0.7f;
    /// From this revive of a game on, the difficulty starts again.
    int reviveCountToRevertDifficulty = 2;

    /// The rewards used while the features config lists none.
    static RewardDef videoAdReward();
    static RewardDef adbreakReward();

    /// How many levels the current adventure stage has.
    static int GetLevelsInShape();

    // Kept in the preference store.

    static constexpr const char* backgroundTimeKey = "RemainsInBackground";
    /// Thirty days ago when none is stored.
    static DateTime BackgroundTime();
    static void setBackgroundTime(DateTime time);
    /// True once any value has been set.
    static bool IsFirstSessionEnds();
    static void setIsFirstSessionEnds(int value);
    static bool DevUser();
    static void setDevUser(bool isDeveloper);

    /// The developers' choice of scoring; see `SplashScript::DevValues`.
    static constexpr StoredInt DebugABTest{"DebugABTest"};
    /// Revives used in the running game.
    static constexpr StoredInt currentReviveCounts{"currentReviveCounts"};
    static constexpr StoredInt currentReviveGames{"currentReviveGames"};
    static constexpr StoredInt reviveMoves{"reviveMoves"};
    static constexpr StoredInt reviveTime{"reviveTime"};
    static constexpr StoredInt ComboSoundCounter{"ComboSoundCounter"};
    /// Frames that the combo counter waits.
    static constexpr StoredInt ComboDelay{"ComboDelay"};
    /// The combo bar's side glow plays when this is 1.
    static constexpr StoredInt sideGlow{"sideGlow"};

    static constexpr StoredInt LevelBrowserOnBoardingState{"LevelBrowserOnBoardingState", Status::NO};
    static constexpr StoredFlag IsHomeScreenOnBoardingDone{"IsHomeScreenOnBoardingDone"};
    static constexpr StoredFlag IsSettingOnBoardingDone{"IsSettingOnBoardingDone"};
    static constexpr StoredFlag IsPauseOnBoardingDone{"IsPauseOnBoardingDone"};
    static constexpr StoredFlag IsimmoveTileOnBoardingDone{"IsimmoveTileOnBoardingDone"};
    static constexpr StoredFlag RequestNewLevelsEventSent{"RequestNewLevelsEventSent"};

    static constexpr StoredInt classicPlayTime{"classicPlayTime"};
    static constexpr StoredInt adventurePlayTime{"adventurePlayTime"};
    static constexpr StoredInt HomeOnBoardingState{"HomeOnBoardingState"};
    static constexpr StoredInt NumberOfGamePlayed{"NumberOfGamePlayed"};
    static constexpr StoredInt NextTargetScoreEvent{"NextTargetScoreEvent", 1000};
    static constexpr StoredInt AccumulativeScoreTarget{"AccumulativeScoreTarget", 1000};
    static constexpr StoredInt AccumulativeScore{"AccumulativeScore"};
    static constexpr StoredInt LineAnimDelay{"LineAnimDelay"};
    static constexpr StoredInt LineAnimFrameCount{"LineAnimFrameCount", 23};
    static constexpr StoredInt cameraShake{"cameraShake"};
};

inline Globals& globals() {
    return appLocal<Globals>();
}

/// A version as `Globals::AppVersion` shows it.
std::string redottedVersion(std::string_view version);

}  // namespace pellora
