# Each library becomes the target PkgConfig::<name>.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

foreach(name sdl2 x11 glesv2 libpng stb libzip nlohmann_json pugixml fmt sndfile libcurl
             cpp-httplib sqlite3 librsvg-2.0 freetype2 fontconfig)
    pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${name})
endforeach()
