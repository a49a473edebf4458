#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace korvath {

/// A list that forgives any position: reading outside it gives an empty entry, `T{}`, and writing
/// beyond its end fills the gap with such entries.
template <class T>
class ObjectList {
public:
    void add(T item) { items_.push_back(std::move(item)); }
    T getItem(int index) const { return holds(index) ? items_[index] : T{}; }
    int count() const { return static_cast<int>(items_.size()); }
    void clear() { items_.clear(); }

    /// The position of the first item equal to `item`, or -1.
    int getItemIndex(const T& item) const {
        const auto found = std::ranges::find(items_, item);
        return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
    }

    /// Removes by the value at `index`: all its instances, or else the first, which may lie before `index`.
    void remove(int index, bool allInstances = true) {
        if (holds(index)) removeObject(items_[index], allInstances);
    }

    /// Takes `item` by value, so that an item of this very list may be passed.
    void removeObject(T item, bool allInstances = true) {
        if (allInstances) {
            std::erase(items_, item);
        } else if (const int index = getItemIndex(item); index >= 0) {
            items_.erase(items_.begin() + index);
        }
    }

    void insert(int index, T item) {
        growTo(index);
        items_.insert(items_.begin() + std::max(index, 0), std::move(item));
    }

    /// A negative index changes nothing.
    void setItem(int index, T item) {
        if (index < 0) return;
        growTo(index + 1);
        items_[index] = std::move(item);
    }

    /// Sorts by the text that `textOf` gives for each item; texts stand for themselves.
    template <class TextOf = std::identity>
    void sort(TextOf textOf = {}) {
        std::ranges::stable_sort(items_, {}, textOf);
    }

    void reverse() { std::ranges::reverse(items_); }
    void assign(const ObjectList& other) { items_ = other.items_; }
    /// Takes `items` over as its storage.
    void assignArray(std::vector<T> items) { items_ = std::move(items); }

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    bool holds(int index) const { return index >= 0 && index < count(); }

    void growTo(int size) {
        if (size > count()) items_.resize(size);
    }

    std::vector<T> items_;
};

}  // namespace korvath
