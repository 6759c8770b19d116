/*
 * Picks the next starting picture and hands it to `GenerateBoardFromPrefilledData`. `onCreate`
 * loads the list, and `SelectAndGenerateBoard` then gets an index from `GetRandomIndex`, which
 * draws from `randomIndices` and mirrors what is left in the preferences, so a round goes on after
 * a restart. Laying a picture turns the first-move flag off, and the handler of
 * `Board2d::OnMergedCompleted` turns it on again.
 */
#include "board/prefill/PrefilledBoardImageDecoder.h"

#include <numeric>

#include <fmt/format.h>

#include "board/Board2d.h"
#include "board/ports/BoardSessionPort.h"
#include "engine/core/Contains.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "foundation/prefs/StoredValues.h"
#include "foundation/util/Collections.h"
#include "platform/storage/Preferences.h"

namespace pellora {
namespace {

using platform::prefs;

constexpr StoredFlag testingMode{"PrefilledBoardImageDecoder_IsTestingMode"};
constexpr StoredFlag firstMoveDone{"PrefilledBoardImageDecoder_IsFirstMoveDone"};
constexpr StoredFlag prefillEnabled{"PrefilledBoardImageDecoder_IsPrefillEnabled"};
constexpr StoredInt previousRandomIndex{"PrefilledBoardImageDecoder_PreviousRandomIndex", -1};
constexpr std::string_view bagKey = "PrefilledBoardImageDecoder_RandomIndices";

/// Without the entries that name no picture or repeat another.
std::vector<int> storedBag(int pictureCount) {
    std::vector<int> bag;
    for (const std::string& entry : split(prefs().getString(bagKey), ',')) {
        // Text that is no number becomes -1 and fails the range test. With 4 pictures, "2,7,x,2,0"
        // gives 2 and 0, so a bag saved for a longer list can still be used.
        const int index = parseNumber<int>(entry).value_or(-1);
        if (index >= 0 && index < pictureCount && !contains(bag, index)) bag.push_back(index);
    }
    return bag;
}

std::vector<int> fullBag(int pictureCount) {
    std::vector<int> bag(pictureCount);
    std::iota(bag.begin(), bag.end(), 0);
    ShuffleList(bag);
    return bag;
}

/// The bag must hold two different entries.
int drawFrom(std::vector<int>& bag) {
    int position = 0;
    // Draws again while the pick equals the one saved last. A bag with that entry alone would loop
    // forever, so `GetRandomIndex` comes here only with two or more left.
    do {
        position = rng().range(0, static_cast<int>(bag.size()));
    } while (bag[position] == previousRandomIndex.get());

    const int index = bag[position];
    bag.erase(bag.begin() + position);
    previousRandomIndex.set(index);
    // Written after the erase, so a restart does not bring the drawn picture back within the
    // round.
    const std::string rest = fmt::format("{}", fmt::join(bag, ","));
    prefs().setString(bagKey, rest);
    prefs().flush();
    logInfo("Saving Random : {}:Random:{} Indices: {}", index, position, rest);
    return index;
}

}  // namespace

bool PrefilledBoardImageDecoder::isPrefillEnabled() {
    return prefillEnabled.get();
}

void PrefilledBoardImageDecoder::setPrefillEnabled(bool enabled) {
    prefillEnabled.set(enabled);
}

bool PrefilledBoardImageDecoder::isTestingMode() {
    return testingMode.get();
}

void PrefilledBoardImageDecoder::setTestingMode(bool testing) {
    testingMode.set(testing);
}

bool PrefilledBoardImageDecoder::isFirstMoveDone() {
    return firstMoveDone.get();
}

void PrefilledBoardImageDecoder::onCreate() {
    scenes().keep(node());
    prefilledImageData = GetAllPrefilledImageDataFromJsonFile(prefilledImageDataJsonFile);
}

void PrefilledBoardImageDecoder::onEnable() {
    Board2d::OnMergedCompleted.add(this, &PrefilledBoardImageDecoder::HandleOnMergedCompleted);
}

void PrefilledBoardImageDecoder::onDisable() {
    Board2d::OnMergedCompleted.remove(this);
}

void PrefilledBoardImageDecoder::HandleOnMergedCompleted() {
    if (!boardSession().isVisualTutorialRunning() && !isFirstMoveDone()) firstMoveDone.set(true);
}

void PrefilledBoardImageDecoder::SelectAndGenerateBoard() {
    if (!isPrefillEnabled()) return;
    // Without pictures even a new bag would be empty, and `front()` on it is undefined.
    if (prefilledImageData.empty()) return logError("No prefilled image data available.");

    int index = GetRandomIndex();
    // The draw above has used up a bag entry even though its index is replaced here. With 3
    // pictures the order is 0, 1, 2, 0, and the initial -1 leads to 0.
    if (isTestingMode()) {
        index = previouseSelectedIndex + 1 < std::ssize(prefilledImageData) ? previouseSelectedIndex + 1 : 0;
    }
    previouseSelectedIndex = index;
    firstMoveDone.set(false);
    GenerateBoardFromPrefilledData(prefilledImageData.at(index));
}

int PrefilledBoardImageDecoder::GetRandomIndex() {
    const int pictureCount = static_cast<int>(prefilledImageData.size());
    if (randomIndices.empty()) randomIndices = storedBag(pictureCount);
    if (randomIndices.empty()) randomIndices = fullBag(pictureCount);
    if (randomIndices.size() > 1) return drawFrom(randomIndices);

    const int last = randomIndices.front();
    randomIndices.clear();
    // The key goes with the last entry, so the next call finds no stored bag and fills a new one.
    prefs().deleteKey(bagKey);
    prefs().flush();
    return last;
}

}  // namespace pellora
