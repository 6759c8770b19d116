// Questions about lists, and random orders of them.
#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Random.h"

namespace pellora {

template <class T>
bool ContainsAll(const std::vector<T>& containingList, const std::vector<T>& lookupList) {
    return std::all_of(lookupList.begin(), lookupList.end(), [&](const T& element) {
        return std::find(containingList.begin(), containingList.end(), element) != containingList.end();
    });
}

/// A tie goes to the value that occurs first. Throws for an empty list.
template <class T>
T MostCommon(const std::vector<T>& list) {
    if (list.empty()) throw std::logic_error("An empty list has no most common element");
    const auto count = [&](const T& value) { return std::count(list.begin(), list.end(), value); };
    return *std::max_element(list.begin(), list.end(),
                             [&](const T& a, const T& b) { return count(a) < count(b); });
}

template <class T>
void ShuffleList(std::vector<T>& list, Random& random = rng()) {
    for (int n = static_cast<int>(list.size()); n > 1; --n) std::swap(list[random.range(0, n)], list[n - 1]);
}

/// That share of the list, rounded down, picked and ordered at random.
template <class T>
std::vector<T> GetRandomPrunedList(std::vector<T> list, int percentage, Random& random = rng()) {
    if (percentage < 0 || percentage > 100) throw std::out_of_range("Percentage must be between 0 and 100.");
    ShuffleList(list, random);
    const float kept = static_cast<float>(percentage) / 100 * static_cast<float>(list.size());
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(kept), list.end());
    return list;
}

/// A tab after each number and a line feed after each row.
inline std::string MatrixToString(const std::vector<std::vector<int>>& rows) {
    std::string text;
    for (const auto& row : rows) {
        for (const int number : row) text += std::to_string(number) + '\t';
        text += '\n';
    }
    return text;
}

}  // namespace pellora
