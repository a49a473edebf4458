#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/base/Problems.h"
#include "bake/symbols/SymbolTable.h"
#include "reel/archive/Zip.h"
#include "reel/mold/LibraryMold.h"

namespace bake {

class PictureCache;

/// Turns symbols whose pictures are rendered into the archive of a clip library.
class LibraryWriter {
public:
    LibraryWriter(const SymbolTable& symbols, PictureCache& cache, Problems& problems);

    std::string archive() const;
    std::size_t decodedBytes() const { return decodedBytes_; }

private:
    struct ImageSymbol {
        PicturePtr picture;      ///< null for a box
        platform::Point size;    ///< pixels
        platform::Point origin;  ///< pixels
        int scale = 1;           ///< pixels to a design pixel
    };
    /// A symbol as a layer needs it.
    struct Shown {
        std::string id;
        platform::Point zero;  ///< the (0, 0) of the piece, in the coordinates of the symbol's display
    };

    /// Without an id, the piece gets a symbol that only this library's movies know.
    Shown define(const Piece& piece, platform::Point origin, std::string id = {});
    Shown definePicture(const PicturePtr& picture, platform::Point origin, std::string id);
    Shown defineImage(ImageSymbol image, platform::Point zero, std::string id);
    Shown defineMovie(std::vector<reel::LayerMold> layers, std::string id);
    std::vector<reel::LayerMold> layersOf(const Piece& movie, platform::Point origin);
    std::vector<reel::LayerMold> statesOf(const Piece& button);
    reel::LayerMold layerOf(const Piece& piece, platform::Point origin);
    void packAtlas(PictureCache& cache);

    const SymbolTable& symbols_;
    Problems& problems_;
    std::map<std::string, ImageSymbol> images_;
    std::vector<PicturePtr> pictures_;  ///< symbol by symbol, so that those of a window lie near each other
    reel::LibraryMold library_;
    std::vector<reel::ZipEntry> pages_;
    std::size_t decodedBytes_ = 0;
};

}  // namespace bake
