// The values that the tuning panel edits: where each lives, what it may be, and its preference.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pellora {

/// The panel's sections, top to bottom.
enum class TuningGroup { Scoring, Sand, Dragging, Dealing, Difficulty, Bombs, Revive, Sound };

/// Where a value lives in the running app. A double holds every int and float exactly.
struct LiveValue {
    enum class Kind { Int, Float, Switch };

    Kind kind = Kind::Int;
    std::function<double()> get;
    std::function<void(double)> set;
};

struct DevPreference {
    /// Only the panel reads this preference. Null for a value that is never stored.
    const char* key;
    /// The name of its control.
    const char* control;
    TuningGroup group;
    const char* caption;
    LiveValue live;
    /// The game can be played with any value in this range.
    float min = 0;
    float max = 1;

    /// The stored value, else the live one, as the panel shows it. A switch is "1" or "0".
    std::string shownText() const;
    /// None unless the text is a number of the right kind that is in range or is the live value already.
    std::optional<double> parse(std::string_view text) const;
    /// What `parse` takes, in words.
    std::string requirement() const;
    void store(double value) const;
};

/// In the order in which they are stored and applied.
std::vector<DevPreference> devPreferences();

/// Numbers separated by commas; a piece that is no number is skipped.
std::vector<float> parseThresholds(std::string_view text);
std::string thresholdsText(const std::vector<float>& thresholds);

}  // namespace pellora
