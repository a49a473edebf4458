/*
 * Sets two platform flags by a case-sensitive search of the manufacturer's name, where "droid"
 * matches both "Android" and "android".
 */
#include "app/BuildData.h"

#include "platform/system/Device.h"

namespace korvath {

void BuildData::detectDevice() {
    const auto manufacturer = platform::Device::manufacturer();
    isIOS = manufacturer.find("iOS") != std::string::npos;
    isAndroid = manufacturer.find("droid") != std::string::npos;
}

}  // namespace korvath
