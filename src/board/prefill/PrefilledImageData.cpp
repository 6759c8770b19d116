/*
 * Turns the picture asset into records and copies one of them onto the session's board, cell by
 * cell. A failed read ends as an empty list, which the caller has to check for.
 */
#include "board/prefill/PrefilledImageData.h"

#include <algorithm>

#include "board/ports/BoardSessionPort.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "foundation/json/Json.h"

namespace pellora {
namespace {

constexpr auto emptyInFile = static_cast<SandColor>(-1);
constexpr float randomShade = 0;

}  // namespace

void PrefilledImageData::afterRead() {
    std::ranges::replace(colors, emptyInFile, SandColor::Clear);
}

std::vector<PrefilledImageData> GetAllPrefilledImageDataFromJsonFile(const std::string& asset) {
    using Pictures = std::vector<PrefilledImageData>;
    if (asset.empty()) {
        logError("JSON file is not assigned.");
        return {};
    }
    return fromJson<Pictures>(readAsset(asset)).value_or(Pictures{});
}

void GenerateBoardFromPrefilledData(const PrefilledImageData& picture) {
    if (picture.colors.empty()) return logError("Prefilled image data is not available.");
    // The width is a divisor below, so zero must not get through.
    if (picture.width <= 0) return;

    // Stops at the shorter of the colour list and the height. With width 3, index 4 is row 1,
    // column 1; with height 2, entries from index 6 on are ignored.
    for (int index = 0; index < std::ssize(picture.colors) && index / picture.width < picture.height;
         ++index) {
        const SandColor color = picture.colors[index];
        boardSession().SetTile(index / picture.width, index % picture.width,
                               color == SandColor::Purple ? SandColor::Blue : color, randomShade);
    }
}

}  // namespace pellora
