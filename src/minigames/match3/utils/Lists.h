/*
 * Small helpers for lists that are searched from front to back and keep their order.
 */
#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

namespace minigames {

template <class List, class Item>
bool contains(const List& list, const Item& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// An item that is already there keeps its place. Each call searches the whole list, so building a
// long list this way gets slow.
template <class T>
void addOnce(std::vector<T>& list, const T& item) {
    if (!contains(list, item))
        list.push_back(item);
}

// The two lists must be different objects, since a vector cannot insert a range of itself.
template <class T>
void append(std::vector<T>& list, const std::vector<T>& more) {
    list.insert(list.end(), more.begin(), more.end());
}

/// The items that pass the test, in their order.
template <class T, class Test>
std::vector<T> filtered(const std::vector<T>& list, Test test) {
    std::vector<T> passed;
    std::ranges::copy_if(list, std::back_inserter(passed), test);
    return passed;
}

} // namespace minigames
