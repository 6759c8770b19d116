// Whether a list holds a value.
#pragma once

#include <algorithm>
#include <iterator>

namespace pellora {

template <class List, class Value>
bool contains(const List& list, const Value& value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

}  // namespace pellora
