#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "progression/online/HostPage.h"

namespace korvath::test {

/// A host that only notes what it is asked; the test speaks for it.
struct RecordingHost final : HostPage {
    void addCallback(Receiver) override {}
    void AS_Call(std::string_view command, std::string_view parameter) override {
        received[std::string(command)].emplace_back(parameter);
    }

    std::map<std::string, std::vector<std::string>> received;  ///< parameters by command
};

}  // namespace korvath::test
