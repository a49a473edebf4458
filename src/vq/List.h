#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "vq/IIdable.h"

namespace vq {

/// `length` as a number of elements. Throws `std::range_error` unless it is whole and fits 32 bits without a sign.
std::size_t checkedListLength(double length);

/// A vector with an id of its own, lookup and removal by id or value, and a cursor that wraps around.
///
/// Lookup by id sees the elements that are, or point to, an IIdable and skips all others.
/// A negative position counts from the end.
template <class T>
class List : public std::vector<T>, public IIdable {
    using Base = std::vector<T>;

public:
    List() = default;
    List(std::initializer_list<T> elements) : Base(elements) {}
    /// That many empty slots.
    explicit List(double length) : Base(checkedListLength(length)) {}
    explicit List(Base elements) : Base(std::move(elements)) {}

    const std::string& id() const override { return id_; }
    void setId(std::string id) override { id_ = std::move(id); }

    int length() const { return static_cast<int>(Base::size()); }

    List& assign(Base elements) {
        Base::operator=(std::move(elements));
        return *this;
    }

    /// Inserts element i of `elements` at `startIndex` + i, one after the other, so that from a position of 0 or more
    /// they stand in their order; -1 appends them. A position below -1 counts from the end at each insertion.
    List& merge(Base elements, int startIndex = -1) {
        const int start = startIndex == -1 ? length() : startIndex;
        for (int i = 0; i < std::ssize(elements); ++i) insert(std::move(elements[i]), start + i);
        return *this;
    }

    List& insert(T item, int atIndex = 0) {
        Base::insert(positionOf(atIndex), std::move(item));
        return *this;
    }

    /// The index of the first element equal to `item`, or -1.
    int indexOf(const T& item) const { return indexWhere(isEqualTo(item)); }
    int indexOfId(std::string_view id) const { return indexWhere(hasId(id)); }
    bool hasObject(const T& item) const { return indexOf(item) >= 0; }
    bool hasObjectId(std::string_view id) const { return indexOfId(id) >= 0; }

    /// The first element with this id, or null.
    const T* getById(std::string_view id) const {
        const int index = indexOfId(id);
        return index < 0 ? nullptr : &*(Base::begin() + index);
    }

    List& remove(int index) {
        if (const auto position = positionOf(index); position != Base::end()) Base::erase(position);
        return *this;
    }

    /// Takes `item` by value, so that an element of this very list may be passed.
    List& removeObject(T item, bool allInstances = true) { return removeWhere(isEqualTo(item), allInstances); }
    List& removeById(std::string id, bool allInstances = true) { return removeWhere(hasId(id), allInstances); }

    List& clear() {
        Base::clear();
        return *this;
    }

    int iteratorPosition() const { return iterator_; }
    void setIteratorPosition(int position) { iterator_ = position; }
    List& resetIterator() {
        iterator_ = 0;
        return *this;
    }
    bool hasNext() const { return iterator_ < length(); }

    /// The element under the cursor, which then moves on; after the last comes the first. Null for an empty list.
    const T* next() {
        if (!hasNext()) iterator_ = 0;
        const int index = iterator_++;
        return index >= 0 && index < length() ? &*(Base::begin() + index) : nullptr;
    }

private:
    static const IIdable* asIdable(const T& element) {
        if constexpr (std::is_base_of_v<IIdable, T>) {
            return &element;
        } else if constexpr (requires { dynamic_cast<const IIdable*>(&*element); }) {
            return element ? dynamic_cast<const IIdable*>(&*element) : nullptr;
        } else {
            return nullptr;
        }
    }

    static auto isEqualTo(const T& item) {
        return [&item](const T& element) { return element == item; };
    }

    static auto hasId(std::string_view id) {
        return [id](const T& element) {
            const IIdable* idable = asIdable(element);
            return idable && idable->id() == id;
        };
    }

    auto positionOf(int index) { return Base::begin() + std::clamp(index < 0 ? length() + index : index, 0, length()); }

    int indexWhere(auto matches) const {
        const auto found = std::find_if(Base::begin(), Base::end(), matches);
        return found == Base::end() ? -1 : static_cast<int>(found - Base::begin());
    }

    List& removeWhere(auto matches, bool allInstances) {
        if (allInstances) {
            std::erase_if(static_cast<Base&>(*this), matches);
        } else if (const int index = indexWhere(matches); index >= 0) {
            remove(index);
        }
        return *this;
    }

    std::string id_;
    int iterator_ = 0;
};

}  // namespace vq
