/*
 * Passes log lines on to their outlets and draws numbers and strings from the platform's random
 * generator.
 */
#include "utils/Utils.h"

#include <cmath>

#include "app/Vars.h"
#include "platform/system/Console.h"
#include "platform/system/Random.h"

namespace korvath {

void Utils::log(const std::string& text) {
    if (log_function) log_function(text);
    platform::Console::log(text);
    Vars::_log(text);
}

int Utils::randRange(int min, int max) {
    // For 1 to 3 the factor is 3, so a draw of 0.5 gives 1 + floor(1.5) = 2.
    return min + static_cast<int>(std::floor(platform::Random::next() * (max - min + 1)));
}

std::string Utils::generateRandomString(int length, std::string_view alphabet) {
    std::string text;
    for (int i = 0; i < length; ++i) text += alphabet.at(randRange(0, static_cast<int>(alphabet.size()) - 1));
    return text;
}

}  // namespace korvath
