/*
 * Builds the home panel's widgets once and later moves them as the panel slides in or out. The
 * parts hang from two nodes, `topBar` and `middle`, so `pose` can animate the whole panel by
 * moving those and the tab bar. Texts are created empty and their pointers kept, because
 * `UpdateTexts` fills them later.
 */
#include "engine/kit/Kit.h"
#include "meta/home/BottomBarAnimated.h"
#include "meta/home/PelloraHomeUI.h"

namespace pellora {

namespace {
constexpr float topBarHeight = 140;
constexpr Vec2 cardSize{740, 610};
}  // namespace

// Sets each widget pointer that `Init`, `UpdateTexts` and `pose` dereference, so none of those may
// run first.
void PelloraHomeUI::buildLayout() {
    backgroundOptions = {Sprite::art("home/sky-tall"), Sprite::art("home/sky-phone"),
                         Sprite::art("home/sky-tablet")};
    middle = &node().addChild("middle").stretch();
    kit::logo(*middle).node().at(0, 590);
    buildScoreCard();
    buildButtons();
    buildTopBar();

    // The daily-bonus button and its badge belong to the tab bar, but the press is handled here
    // and `UpdateTexts` switches the badge.
    bottomBarAnimated->dailyButton().onClick.add(this, &PelloraHomeUI::OnBtnDailyRewardClick);
    dailyRewardBtnNoti = bottomBarAnimated->dailyBadge();
}

void PelloraHomeUI::buildTopBar() {
    const float side = kit::sideRoom();
    topBar = &node().addChild("top-bar").anchor(Anchor::Top).sized(0, topBarHeight).stretchX(side, side);

    const kit::GemCounter gems = kit::gemCounter(*topBar, "home-shop");
    gems.button.node().anchor(Anchor::Left).at(kit::metrics::margin, 0);
    gems.button.onClick.add(this, &PelloraHomeUI::onBtnShopClick);
    gemIcon = &gems.gem;
    gemsText = &gems.amount;

    // Centred on the screen where there is room, else between its neighbours.
    Button& best = kit::tapArea(*topBar, "home-leaderboard");
    // Moves right only when half the usable width falls below 520. On a canvas 1080 wide with no
    // side room, 520 - 540 is negative, so the offset is 0. With 50 of side room it is 520 - 490 =
    // 30.
    best.node().sized(300, 84).at(std::max(0.0f, 520 - (Canvas::width() / 2 - side)), 0);
    best.onClick.add(this, &PelloraHomeUI::OnBtnLeaderboardClick);
    best.node().add<Shape>(kit::colors::card, ShapeStyle::round);
    Node& score = kit::row(best.node(), 84, 14).node();
    kit::keepWithinParent(score, 24);
    kit::icon(score, kit::icons::trophy, 50, kit::colors::gold);
    bestScoreText = &kit::word(score, "", 52, kit::colors::gold);

    kit::iconButton(*topBar, "settings", kit::icons::gear)
        .at(Anchor::Right, -kit::metrics::margin, 0)
        .onClick(this, &PelloraHomeUI::OnBtnSettingsClick);
}

void PelloraHomeUI::buildScoreCard() {
    Node& card = kit::card(*middle, "score-card", 56).node().sized(cardSize.x, cardSize.y).at(0, 100);
    kit::label(card, "BEST SCORE", 44, kit::colors::softText).node().at(0, 240);
    bestScoreCenterText = &kit::label(card, "", kit::fontSize::huge, kit::colors::gold);
    bestScoreCenterText->node().sized(cardSize.x - 100, 160).at(0, 140);

    Node& milestone = kit::row(card, 56, 14).node().at(0, 40);
    kit::word(milestone, "NEXT MILESTONE", kit::fontSize::small, kit::colors::faintText);
    nextMileStoneText = &kit::word(milestone, "", kit::fontSize::small);

    // Sized from the picture itself, so it is drawn without distortion.
    const Sprite dunes = Sprite::art("dunes");
    card.addChild("dunes")
        .anchor(Anchor::Bottom)
        .at(0, 36)
        .sized(dunes.size().x, dunes.size().y)
        .add<Image>(dunes);

    Button& share = kit::tapArea(card, "share");
    share.node().anchor(Anchor::TopRight).sized(130, 130);
    kit::icon(share.node(), kit::icons::share, 50, kit::colors::faintText);
    share.onClick.add(this, &PelloraHomeUI::onBtnShareClick);
}

void PelloraHomeUI::buildButtons() {
    auto& play = kit::button(*middle, "play", kit::Tone::Go).sized(620, 200).at(0, -375);
    play.icon(kit::icons::play).label("PLAY").onClick(this, &PelloraHomeUI::OnBtnPlayClick);
    // Kept apart from the button because `Init` hides the glyph alone.
    playImage = &play.glyph().node();

    Node& offers = kit::row(*middle, 116).node().at(0, -580);
    auto& adFree = kit::button(offers, "adfree").sized(340, 116).picture("shop/adfree").label("NO ADS");
    btnAdFree = &adFree.onClick(this, &PelloraHomeUI::onBtnAdFreeClick).node();

    auto& video = kit::button(offers, "video", kit::Tone::Video).sized(260, 116);
    // The empty label creates the text that `UpdateTexts` later fills with the reward, such as
    // "+5".
    video.icon(kit::icons::video).label("").picture("gem").onClick(this, &PelloraHomeUI::onVideoAdBtnClick);
    btnVideoAd = &video.node();
    videoAdRewardText = &video.text();
}

// At 1 all parts are at rest. At 0 the top bar is 140 up, the middle is transparent at scale 0.85,
// and the tab bar is two heights down. At 0.5 these are 70, alpha 0.5, scale 0.925 and one height.
void PelloraHomeUI::pose(float shown) const {
    const float away = 1 - shown;
    topBar->at(0, away * topBarHeight);
    // An easing may overshoot: at 1.1 the top bar dips 14 below its rest and the middle grows to
    // 1.015, but alpha has to stay within 0 and 1.
    middle->alpha = clamp01(shown);
    middle->scale = Vec2(1 - away * 0.15f);
    // Overshoot is cut off here, so the tab bar never lifts above its resting place and leaves a
    // gap under it.
    bottomBarAnimated->node().at(0, -std::max(0.0f, away) * 2 * kit::metrics::tabBarHeight);
}

}  // namespace pellora
