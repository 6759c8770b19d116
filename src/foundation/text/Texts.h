// The app's fixed English texts.
#pragma once

namespace pellora::Texts {

/// In the first two, "xxx" stands for the limit.
inline constexpr const char* inputDlgMinSizeErrorMsg = "Name should have at least xxx characters";
// The limit has to be put into a copy, since the literal is constant: with a limit of 12 the
// player reads "Name should not have more than 12 characters". The placeholder must stay exactly
// "xxx" for whatever replaces it.
inline constexpr const char* inputDlgMaxSizeErrorMsg = "Name should not have more than xxx characters";
inline constexpr const char* inputDlgInvalidErrorMsg = "This value is invalid";
inline constexpr const char* welcome = "Welcome";
inline constexpr const char* welcomeBack = "Welcome back";
inline constexpr const char* lbFbLoginMsg = "Login with Facebook to see your Friend's Leaderboard.";
// Adjacent literals join into one string, and only "\n" breaks the line on screen. The second line
// begins with a space.
inline constexpr const char* serverBusyMsg =
    "Server is Busy at the Moment :(\n"
    " Please, try after a few Minutes.";
inline constexpr const char* noInternetMsg =
    "There Seems to be a Connectivity Issue.\n"
    "Please, check your Internet Connection and try again.";
inline constexpr const char* fbLoginTitle = "FACEBOOK LOGIN";
inline constexpr const char* fbLoginFailTitle = "FACEBOOK LOGIN FAILED";
// The break has a space on both sides, so the first line ends with one and the second begins with
// one.
inline constexpr const char* fbLoginFailMsg = "Oops! Something went wrong :( \n Please, try again.";
inline constexpr const char* errorTitle = "ERROR";
inline constexpr const char* loaderTitle = "LOADING...";
// Speaks of a link below but contains none and ends without a line break, so whoever appends the
// link must add the break as well.
inline constexpr const char* shareTextGameEnd =
    "I LOVE This New Puzzle Game.\n"
    "Install from Below Link & Let's Play NOW";
inline constexpr const char* shareTextTitleGameEnd = "My New Favourite Game";
inline constexpr const char* resetGameTitle = "RESET GAME";
// Tells the player that the score goes to zero, so it has to change together with what a reset
// clears.
inline constexpr const char* resetGameMsg =
    "Are you sure you want to reset your game?\n This will set your current score to zero.";
// `PolicyContents` has a `noDataTitle` too, with another text. Inside that namespace the plain
// name means the inner one, so this one needs its qualifier there.
inline constexpr const char* noDataTitle = "INFO";
inline constexpr const char* noData = "No Data available.";
// Ends with a line break, unlike `shareTextGameEnd`, so a link can be appended directly.
inline constexpr const char* shareTextGame =
    "My New Best Game. Install from Below Link & Lets Play Free NOW!\n";
/// Countries whose players always get the privacy rules, separated by commas.
inline constexpr const char* euCountriesList = "Germany,France,United Kingdom";

namespace ButtonsTexts {
// The names here are short and general, so they are best used with their namespace. `exit`, for
// one, is also a C library function, and a using-directive for this namespace would make the bare
// name ambiguous wherever that function is declared.
inline constexpr const char* save = "Save";
inline constexpr const char* ok = "Ok";
inline constexpr const char* cancel = "Cancel";
inline constexpr const char* yes = "Yes";
inline constexpr const char* no = "No";
inline constexpr const char* exit = "Exit";
inline constexpr const char* help = "Help";
inline constexpr const char* invite = "Invite";
// `loginWithFB` below words the same action differently. The two are separate constants, so a
// change to one leaves the other as it is.
inline constexpr const char* fbLogin = "Facebook Login";
inline constexpr const char* fbLogout = "Logout from FB";
inline constexpr const char* retry = "Retry";
inline constexpr const char* reset = "Reset";
inline constexpr const char* play = "Play";
inline constexpr const char* leaderboard = "Leaderboard";
inline constexpr const char* share = "Share";
inline constexpr const char* loginWithFB = "Login with FB";
}  // namespace ButtonsTexts

namespace TitlesTexts {
// The titles in this group are stored in capitals, so they appear so without any conversion.
// "WELCOME" here and `Texts::welcome`, "Welcome", are separate texts.
inline constexpr const char* helpTitle = "HELP";
inline constexpr const char* welcomeTitle = "WELCOME";
inline constexpr const char* noLevelTitle = "NO LEVEL";
}  // namespace TitlesTexts

namespace ProfileTexts {
// In capitals like the other titles, while the labels that follow are in mixed case.
inline constexpr const char* title = "PROFILE";
inline constexpr const char* rank = "Rank";
inline constexpr const char* league = "League";
inline constexpr const char* playerStats = "Player Stats";
inline constexpr const char* freePlay = "Free Play";
inline constexpr const char* levelsCompleted = "Levels Completed";
inline constexpr const char* stagesCompleted = "Stages Completed";
inline constexpr const char* friends = "Friends";
inline constexpr const char* challengesPlayed = "Challenges Played";
inline constexpr const char* challengesWon = "Challenges Won";
inline constexpr const char* daily = "Daily";
inline constexpr const char* rookie = "Rookie";
inline constexpr const char* intern = "Intern";
inline constexpr const char* pro = "Pro";
inline constexpr const char* master = "Master";
// `name` labels the value, and `enterName` is the text that asks for it.
inline constexpr const char* name = "Name";
inline constexpr const char* enterName = "Enter Name";
}  // namespace ProfileTexts

/// Privacy and consent.
namespace PolicyContents {
// Many texts of this group exist twice, once plain and once with the prefix `ZQ`, and mostly
// differ only in capitals: "Hide your Data" and "Hide your data", "CONFIRM" and "Confirm". A
// change of wording has to be made in both sets. The long body texts have no `ZQ` twin.
inline constexpr const char* newPolicyTitle = "Privacy Info";
inline constexpr const char* requestTitle = "Request Your Data";
inline constexpr const char* deleteTitle = "Delete Your Data";
// Equal to `hideTitleSimple` at present, as `showTitle` is to `showTitleSimple`, but each is a
// constant of its own and must be edited separately.
inline constexpr const char* hideTitle = "Hide your Data";
inline constexpr const char* hideTitleSimple = "Hide your Data";
// The consent titles come as a pair, one for each direction of the switch, and have no `ZQ` form.
inline constexpr const char* consentTurnOFFTitle = "Turn Off ads Consent";
inline constexpr const char* consentTurnONTitle = "Turn On ads Consent";
inline constexpr const char* showTitle = "Show your Data";
inline constexpr const char* showTitleSimple = "Show your Data";
inline constexpr const char* noDataTitle = "NO GAME DATA FOUND";
// The same text as `newPolicyTitle`, capitals included, unlike most of the pairs.
inline constexpr const char* ZQnewPolicyTitle = "Privacy Info";
inline constexpr const char* ZQrequestTitle = "Request your data";
inline constexpr const char* ZQdeleteTitle = "Delete your data";
inline constexpr const char* ZQhideTitle = "Hide your data";
inline constexpr const char* ZQshowTitle = "Show your data";
inline constexpr const char* ZQnoDataTitle = "No Game Data Found";
// Where a sentence is split over two literals, the space at the end of the first is part of the
// text: without it "popup will " and "appear." would run together. It describes two effects, the
// copy to the clipboard and the share popup, and must change along with them.
inline constexpr const char* requestInfoText =
    "By confirming, your game user data will be copied to your device's clipboard and a share popup will "
    "appear.\n"
    "You can then easily share this data through any app of your choice.";
// Promises that the deletion is permanent, covers the servers and ends play until a reinstall.
// `noDataText` repeats the first and last of these afterwards, so the two have to agree.
inline constexpr const char* deleteInfoText =
    "BEWARE! This will permanently delete all your game data from the game and its servers.\n"
    "You will not be able to play the game, until you reinstall it. \n"
    "Please, confirm if you want to delete your data permanently.";
// Hiding works both ways: the player's own view of the scores goes too. `showInfoText` announces
// the reverse of both effects, so the two are edited as a pair.
inline constexpr const char* hideInfoText =
    "Your Profile visibility will be hidden from all the game users.\n"
    "Neither you nor anyone else will be able to view your scores in game leaderboards.\n"
    "Please, confirm if you want to hide your data.";
inline constexpr const char* showInfoText =
    "Your Profile will be visible to all users in game Leaderboards.\n"
    "You will also be able to view your scores in game leaderboards now.\n"
    "Please, confirm if you want to show your data.";
// Describes the way to the privacy button through the profile, so moving that button means
// changing this text.
inline constexpr const char* newPolicyText =
    "We have updated our privacy policy to be consistent with data protection laws.\n"
    "We believe firmly that you should always know what data we collect and have complete control over "
    "it.\n"
    "Therefore, you may read the updated privacy policy, view, hide, request or delete your game data by "
    "going to the profile and tapping the privacy button.\n"
    "Thank You!";
inline constexpr const char* noDataText =
    "Your game data has been deleted permanently as per your request.\n"
    "In order to play the game again, please re-install the game.\n"
    "Thank You.";
// The confirming buttons of the dialogs read alike, but each dialog has its own constant, so one
// can be reworded without touching the others.
inline constexpr const char* requestYesBtn = "CONFIRM";
inline constexpr const char* deleteYesBtn = "CONFIRM";
inline constexpr const char* hideYesBtn = "CONFIRM";
// The consent texts have a confirming button for each direction, but this group holds no
// cancelling button for them.
inline constexpr const char* consentStatusTitle = "CONSENT STATUS";
inline constexpr const char* consentStatusTurnONBtn = "CONFIRM";
inline constexpr const char* consentStatusTurnOFFBtn = "CONFIRM";
inline constexpr const char* showYesBtn = "CONFIRM";
// The policy notice has one button and no cancelling counterpart: it informs and offers no choice.
inline constexpr const char* newPolicyBtn = "OK";
inline constexpr const char* requestNoBtn = "CANCEL";
inline constexpr const char* deleteNoBtn = "CANCEL";
inline constexpr const char* hideNoBtn = "CANCEL";
inline constexpr const char* showNoBtn = "CANCEL";
// From here the button texts repeat in mixed case, each named after its counterpart above with
// `ZQ` in front.
inline constexpr const char* ZQrequestYesBtn = "Confirm";
inline constexpr const char* ZQdeleteYesBtn = "Confirm";
inline constexpr const char* ZQhideYesBtn = "Confirm";
inline constexpr const char* ZQconsentStatusTitle = "Consent Status";
inline constexpr const char* ZQconsentStatusTurnONBtn = "Confirm";
inline constexpr const char* ZQconsentStatusTurnOFFBtn = "Confirm";
inline constexpr const char* ZQshowYesBtn = "Confirm";
inline constexpr const char* ZQnewPolicyBtn = "Ok";
inline constexpr const char* ZQrequestNoBtn = "Cancel";
inline constexpr const char* ZQdeleteNoBtn = "Cancel";
inline constexpr const char* ZQhideNoBtn = "Cancel";
inline constexpr const char* ZQshowNoBtn = "Cancel";
// Subject and body are plain text. In a mailto address their spaces would have to be
// percent-encoded first.
inline constexpr const char* requestMailSubject = "Request for Pellora Game Data";
inline constexpr const char* requestMailText = "Kindly, E-mail me Pellora game data.";
// The double "\n" leaves an empty line between the headline and the details; `showSuccessText` has
// the same shape.
inline constexpr const char* hideSuccessText =
    "Visibility disabled!\n\n"
    "Your Profile and Game Data are No longer visible to anyone now!\n"
    "Your Name will No longer appear in leaderboards.";
inline constexpr const char* showSuccessText =
    "Visibility enabled!\n\n"
    "Your Profile and Game Data are visible to everyone in the game now.\n"
    "Your Name will be visible in leaderboards now.";
// Differs from the text for switching off only in the word "ON" after "turned", so a change to one
// belongs in the other.
inline constexpr const char* consetONSuccessText =
    "Consent settings turned ON Successfully. You can Turn ON/OFF this feature any time from settings.";
inline constexpr const char* consetOFFSuccessText =
    "Consent settings turned OFF Successfully. You can Turn ON/OFF this feature any time from settings.";
// This sentence also opens `consentTurnOFFInfoText`, which goes on with a question and a note. The
// shared part is written out twice and must be kept equal by hand.
inline constexpr const char* consentTurnONInfoText =
    "Any Data shared with 3rd party (such as an ad quality controller or an advertiser) is to ensure you "
    "receive high quality content that is relevant to you.";
// The note limits what consent changes: the content of the ads, not their number. It has to stay
// true to how ads are chosen when consent is off.
inline constexpr const char* consentTurnOFFInfoText =
    "Any Data shared with 3rd party (such as an ad quality controller or an advertiser) is to ensure you "
    "receive high quality content that is relevant to you. Do you realy want to turn it OFF?\n"
    "Note: Consent status does not affect the number of advertisements you will see, only content.\n"
    "Thank You.";
}  // namespace PolicyContents

}  // namespace pellora::Texts
