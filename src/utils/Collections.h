#pragma once

#include "platform/core/System.h"
#include "platform/core/Value.h"

#include <algorithm>
#include <iterator>
#include <vector>

// Small operations on lists and maps.
namespace utils {

namespace VectorUtils {

/// Removes the first element equal to the item, and tells whether there was one.
template <class T, class Item>
bool removeFromVector(std::vector<T>& list, const Item& item) {
    const auto found = std::find(list.begin(), list.end(), item);
    if (found == list.end())
        return false;
    list.erase(found);
    return true;
}

/// Draws from the unseeded random source, so a shuffle does not repeat for a level's seed.
template <class T>
void shuffleVector(std::vector<T>& list) {
    for (auto next = list.begin(); next != list.end(); ++next) {
        const double remaining = static_cast<double>(list.end() - next);
        const auto chosen = next + static_cast<std::ptrdiff_t>(platform::System::instance().random() * remaining);
        std::rotate(next, chosen, std::next(chosen));
    }
}

/// Appends the text of every item of a loose list.
inline void addArray(std::vector<std::string>& list, const platform::Value& array) {
    for (const platform::Value& item : array.items())
        list.push_back(item.toText());
}

template <class T>
platform::Value toArray(const std::vector<T>& list) {
    return platform::Value::list(platform::Value::List(list.begin(), list.end()));
}

} // namespace VectorUtils

namespace ArrayUtils {

template <class T, class Item>
void removeFromArray(std::vector<T>& list, const Item& item) {
    VectorUtils::removeFromVector(list, item);
}

template <class T>
void shuffleArray(std::vector<T>& list) {
    VectorUtils::shuffleVector(list);
}

} // namespace ArrayUtils

namespace ObjectUtil {

/// A new map with the same entries; nested lists and maps stay shared. Anything but a map gives an empty one.
inline platform::Value clone(const platform::Value& source) {
    return source.isMap() ? source.shallowCopy() : platform::Value::map();
}

} // namespace ObjectUtil

namespace DictionaryUtils {

template <class Map>
int getLength(const Map& map) {
    return static_cast<int>(map.size());
}

} // namespace DictionaryUtils

} // namespace utils
