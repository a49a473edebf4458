#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "vq/math/VQMath.h"

namespace platform {
class BlurFilter;
class DisplayObject;
}  // namespace platform

namespace vq {

/// Helpers for vectors, texts, display filters, pivots and log lines.
class VQUtils {
public:
    /// Puts the elements into a random order in which every arrangement is equally likely.
    template <class T>
    static std::vector<T>& shuffleVector(std::vector<T>& elements) {
        for (auto count = std::ssize(elements); count > 1; --count) {
            std::iter_swap(elements.begin() + (count - 1),
                           elements.begin() + VQMath::randomInt(0, static_cast<double>(count)));
        }
        return elements;
    }

    /// Releases the elements from the last to the first.
    template <class T>
    static void clearArray(std::vector<T>& elements) {
        while (!elements.empty()) elements.pop_back();
    }

    /// Removes the first element equal to `element`, if there is one.
    template <class T>
    static std::vector<T>& removeElementV(std::vector<T>& elements, const T& element) {
        if (const auto found = std::ranges::find(elements, element); found != elements.end()) elements.erase(found);
        return elements;
    }

    static bool contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }
    /// Drops leading and trailing spaces; tabs and line breaks stay.
    static std::string stringTrim(std::string_view text);
    static std::string removeTabsAndNewLines(std::string text);

    /// `props` is "blurX,blurY,resolution".
    static std::shared_ptr<platform::BlurFilter> getFilterBlur(std::string_view props);
    /// `props` is "distance,angle,colour,alpha,blur,resolution".
    static std::shared_ptr<platform::BlurFilter> getFilterShadow(std::string_view props);
    /// `props` is "colour,alpha,blur,resolution"; the blur is cut to a whole number.
    static std::shared_ptr<platform::BlurFilter> getFilterGlow(std::string_view props);
    /// Takes the filter, if any, off `object`, which may be null.
    static void removeObjectFilter(platform::DisplayObject* object);

    /// Moves the pivot to the top left corner and leaves the object where it is on screen. It needs a parent.
    static void alignPivotTopLeft(platform::DisplayObject& object);

    /// "TIMESTAMP: 12.34": the seconds since the program started, cut to hundredths.
    static std::string timeStampStr();
};

}  // namespace vq
