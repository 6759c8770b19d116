// The pictures that a game can start on.
#pragma once

#include <string>
#include <vector>

#include "foundation/json/Fields.h"
#include "foundation/records/SandColor.h"

namespace pellora {

struct PrefilledImageData {
    int width = 0;
    int height = 0;
    /// Row by row from the bottom left. The file writes an empty cell as -1.
    std::vector<SandColor> colors;

    RECORD_FIELDS(width, height, colors)

    void afterRead();
};

/// Reads an asset. Empty when there is none or it holds no list of pictures.
std::vector<PrefilledImageData> GetAllPrefilledImageDataFromJsonFile(const std::string& asset);

/// Lays the picture on the session's board from its bottom left, with purple as blue. Other cells stay.
void GenerateBoardFromPrefilledData(const PrefilledImageData& picture);

}  // namespace pellora
