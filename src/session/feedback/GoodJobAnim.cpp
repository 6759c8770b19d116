/*
 * Shows a word of praise at a given point and then moves its own node back to the parking spot.
 * Both public calls ignore fewer than two lines, pick a word and leave the rest to `show`, which
 * pops the text up, holds it, fades it and schedules the parking. The node is moved out of sight,
 * not deactivated, and a new word takes over from the timers of the one before.
 */
#include "session/feedback/GoodJobAnim.h"

#include <array>
#include <span>

#include "engine/core/Random.h"
#include "engine/kit/Kit.h"
#include "engine/time/Tween.h"
#include "session/feedback/Parking.h"
#include "session/feedback/Sparkles.h"

namespace pellora {

namespace {
constexpr int fewestLines = 2;

constexpr const char* twoLines[] = {"Great",  "Neat",    "Well Done",  "WoW",       "Gifted", "Exciting",
                                    "Superb", "Amazing", "Impressive", "Wonderful", "Awesome"};
constexpr const char* threeLines[] = {"Excellent", "Splendid",  "Satisfying", "Perfect",  "Skilled",
                                      "Elegant",   "Fantastic", "Stunning",   "Terrific", "Brilliant"};
constexpr const char* fourLines[] = {"Incredible", "Genius",      "First Class", "Fascinating",
                                     "Majestic",   "Spectacular", "Masterful",   "Magnificent"};
constexpr const char* moreLines[] = {"Outstanding", "Marvellous",   "Exceptional",   "Glorious",
                                     "Celestial",   "Unbelievable", "Extraordinary", "Fabulous"};
constexpr std::span<const char* const> texts[] = {twoLines, threeLines, fourLines, moreLines};
constexpr std::array goodJobtexts = {"Amazing", "Excellent", "Good", "Great", "Unbelievable"};

constexpr float lineWidth = 800;
constexpr int sparkCount = 30;

// Seconds.
constexpr float popSeconds = 0.2f;
constexpr float shortHold = 0.45f;
constexpr float shortFade = 0.3f;
constexpr float longHold = 0.5f;
constexpr float longFade = 0.4f;
constexpr float beforeParking = 0.4f;
}  // namespace

void GoodJobAnim::onCreate() {
    particles = &node().addChild("particles").add<Particles>(sparkleBurst());
    goodjobText = &kit::label(node(), "", kit::fontSize::huge, kit::colors::gold);
    goodjobText2 = &kit::label(node(), "", kit::fontSize::title);
    for (const Text* text : {goodjobText, goodjobText2}) text->node().sized(lineWidth, 0);
}

void GoodJobAnim::onStart() {
    park(node());
}

void GoodJobAnim::Play(Vec2 position, int noOfLines) {
    if (noOfLines < fewestLines) return;
    // Two lines give index 0 and four give 2; from five lines on, the index stays at 3, the last
    // list.
    const auto words = texts[std::min<size_t>(noOfLines - fewestLines, std::size(texts) - 1)];
    // The upper bound has to be exclusive, since the size itself is no valid index.
    const std::string praise =
        fmt::format("{} !", words[decorRng().range(0, static_cast<int>(words.size()))]);
    if (noOfLines == fewestLines) {
        show(*goodjobText2, praise, position, shortHold, shortFade);
    } else {
        show(*goodjobText, praise, position, longHold, longFade);
        particles->burst(sparkCount);
    }
}

// An explicit index goes straight to `at`, which throws if it is outside the list. Such a call
// still moves the turn on.
void GoodJobAnim::PlayAnim(Vec2 position, int noOfLines, int specificTextIndex) {
    if (noOfLines < fewestLines) return;
    constexpr int count = goodJobtexts.size();
    // With five words the turn runs from 0 to 5 and starts over, so the words come as 0, 1, 2, 3,
    // 4, 0, 0.
    const int index = specificTextIndex == nextWord ? animSoundIndex % count : specificTextIndex;
    // The turn runs one past the list, so the first word comes twice in a row.
    animSoundIndex = (animSoundIndex + 1) % (count + 1);
    show(*goodjobText2, goodJobtexts.at(index), position, shortHold, shortFade);
}

void GoodJobAnim::show(Text& text, std::string words, Vec2 position, float holdSeconds, float fadeSeconds) {
    // Drops the parking still pending from an earlier word, which would otherwise carry this one
    // off in the middle. The next line does the same for an old pop or fade of this text, before
    // its alpha and scale are set afresh.
    tween::cancel(this);
    tween::cancel(text.node());
    node().setWorldPosition(position);
    text.setText(std::move(words));
    text.color.a = 1;
    text.node().scale = Vec2(0);
    tween::scale(text.node(), 1, popSeconds).ease(Ease::OutBack);
    tween::alpha(text, 0, fadeSeconds).delay(popSeconds + holdSeconds);
    // Parking waits until the fade is over. A short show starts to fade at 0.65 s, is gone at 0.95
    // s and parks at 1.35 s; a long one does so at 0.7, 1.1 and 1.5 s.
    delayedCall(this, popSeconds + holdSeconds + fadeSeconds + beforeParking, [this] { park(node()); });
}

}  // namespace pellora
