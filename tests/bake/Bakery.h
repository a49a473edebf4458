#pragma once

#include <map>
#include <string>

#include <gmock/gmock.h>

#include "bake/Baker.h"
#include "bake/base/Files.h"
#include "reel/display/Library.h"
#include "support/Geometry.h"
#include "support/SmallLibrary.h"
#include "support/TemporaryDataHome.h"

namespace bake {

/// A content folder and a cache of the test's own.
class Bakery : public testing::Test {
protected:
    void write(const std::string& name, const std::string& text) { writeFile(content() / name, text); }
    void writeSvg(const std::string& name, const std::string& body) { write(name, "<svg>" + body + "</svg>"); }

    /// A baker that has read the sources as they are now.
    Baker& freshBaker(const std::string& cache = "cache") { return baker.emplace(content(), folder_.path() / cache); }

    /// The mistakes of the latest bake, one a line, with paths from the content folder on.
    std::string problems() const {
        std::string all;
        for (const auto& message : baker->problems().messages()) {
            all += message.substr(content().string().size() + 1) + "\n";
        }
        return all;
    }

    /// Bakes an archive that has no mistakes, and loads it as the game does.
    std::shared_ptr<reel::Library> load(const Archive& archive = UI) {
        const auto bytes = freshBaker().bakeLibrary(archive).archive;
        EXPECT_EQ(problems(), "");
        return reel::test::loadLibrary(bytes);
    }

    static inline const Archive UI{.folder = "ui"};
    std::optional<Baker> baker;

private:
    std::filesystem::path content() const { return folder_.path() / "content"; }

    korvath::test::TemporaryDataHome folder_;
};

}  // namespace bake
