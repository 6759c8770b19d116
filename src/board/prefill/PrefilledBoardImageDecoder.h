// Starts new games on a picture made of sand.
#pragma once

#include <string>
#include <vector>

#include "board/prefill/PrefilledImageData.h"
#include "foundation/core/Singleton.h"

namespace pellora {

/// Pictures come from a shuffle bag kept in the preferences, so the player sees all before any repeats.
class PrefilledBoardImageDecoder : public Singleton<PrefilledBoardImageDecoder> {
public:
    /// Takes the name of the asset that holds the pictures.
    explicit PrefilledBoardImageDecoder(std::string jsonFile = "data/starting-pictures.json")
        : prefilledImageDataJsonFile(std::move(jsonFile)) {}

    /// Loaded when the component is made.
    std::vector<PrefilledImageData> prefilledImageData;
    /// The picture laid last in this run, after which the testing mode goes on.
    int previouseSelectedIndex = -1;

    /// Lays the next picture on the session's board, if the feature is on.
    void SelectAndGenerateBoard();

    // The three switches are preferences, and off at first.

    static bool isPrefillEnabled();
    static void setPrefillEnabled(bool enabled);
    /// On: the pictures come in file order.
    static bool isTestingMode();
    static void setTestingMode(bool testing);
    /// Off from the laying of a picture to the first clear check; the sand is not to be stirred meanwhile.
    static bool isFirstMoveDone();

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

    void HandleOnMergedCompleted();
    int GetRandomIndex();

    std::string prefilledImageDataJsonFile;
    /// The pictures not yet drawn in this round.
    std::vector<int> randomIndices;
};

}  // namespace pellora
