/*
 * Builds blur, shadow and glow filters from comma-separated descriptions, next to small helpers
 * for text, pivots and time stamps. Each filter builder splits its text once into Fields and then
 * picks values by position, with number() for measures and whole() for colours and the glow's
 * blur. The order of the fields in the text is therefore fixed by the indices used here.
 */
#include "vq/VQUtils.h"

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <ranges>

#include <fmt/format.h>

#include "platform/display/BlurFilter.h"
#include "platform/display/Sprite.h"
#include "platform/system/Clock.h"
#include "platform/system/Console.h"

namespace vq {

using platform::BlurFilter;

namespace {

/// The comma-separated fields of a filter's description. Both kinds of number may be written in hexadecimal: "0x1F".
class Fields {
public:
    explicit Fields(std::string_view text) {
        // Empty fields between commas count, so "1,,3" has three. An empty text has none, and
        // number(0) is then not a number.
        for (const auto field : std::views::split(text, ',')) fields_.emplace_back(field.begin(), field.end());
    }

    /// An empty field is 0; a missing one, or one with anything else in it, is not a number.
    double number(std::size_t index) const {
        if (index >= fields_.size()) return NOT_A_NUMBER;
        const std::string field = VQUtils::stringTrim(fields_[index]);
        char* end = nullptr;
        const double value = std::strtod(field.c_str(), &end);
        // strtod leaves `end` at the first character it cannot use: the terminator for "4", but
        // the p for "4px".
        return *end == '\0' ? value : NOT_A_NUMBER;
    }

    /// The leading digits: "1.5" is 1. Without any it is 0.
    std::uint32_t whole(std::size_t index) const {
        if (index >= fields_.size()) return 0;
        const std::string field = VQUtils::stringTrim(fields_[index]);
        // Base 10 keeps "010" at ten, where base 0 would read it as octal 8.
        return static_cast<std::uint32_t>(std::strtoul(field.c_str(), nullptr, field.starts_with("0x") ? 16 : 10));
    }

private:
    static constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

    std::vector<std::string> fields_;
};

}  // namespace

std::string VQUtils::stringTrim(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == text.npos) return {};
    // In " a b " the outermost letters are at 1 and 3, so 3 - 1 + 1 = 3 characters stay.
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

std::string VQUtils::removeTabsAndNewLines(std::string text) {
    std::erase_if(text, [](char c) { return c == '\t' || c == '\n' || c == '\r'; });
    return text;
}

std::shared_ptr<BlurFilter> VQUtils::getFilterBlur(std::string_view props) {
    const Fields fields(props);
    return std::make_shared<BlurFilter>(fields.number(0), fields.number(1), fields.number(2));
}

std::shared_ptr<BlurFilter> VQUtils::getFilterShadow(std::string_view props) {
    const Fields fields(props);
    return BlurFilter::createDropShadow(fields.number(0), fields.number(1), fields.whole(2), fields.number(3),
                                        fields.number(4), fields.number(5));
}

std::shared_ptr<BlurFilter> VQUtils::getFilterGlow(std::string_view props) {
    const Fields fields(props);
    return BlurFilter::createGlow(fields.whole(0), fields.number(1), fields.whole(2), fields.number(3));
}

void VQUtils::removeObjectFilter(platform::DisplayObject* object) {
    if (object) object->setFilter(nullptr);
}

void VQUtils::alignPivotTopLeft(platform::DisplayObject& object) {
    if (!object.parent()) return platform::Console::log("CAN'T ALIGN PIVOT WITHOT PARENT");
    // The bounds are read before the pivot moves. Afterwards the position refers to the top left
    // corner, so the old x and y put the object back.
    const platform::Rectangle before = object.bounds();
    object.alignPivot(platform::HAlign::Left, platform::VAlign::Top);
    object.setPosition(before.x, before.y);
}

std::string VQUtils::timeStampStr() {
    // 12349 ms become 1234 hundredths and print as 12.34.
    const auto hundredths = platform::Clock::milliseconds() / 10;
    return fmt::format("TIMESTAMP: {}", static_cast<double>(hundredths) / 100);
}

}  // namespace vq
