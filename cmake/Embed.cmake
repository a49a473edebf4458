# korvath_embed(<library> FUNCTION <qualified name> FILES <file>...)
#
# Makes a static library that holds the given files byte for byte and defines
#
#     platform::EmbeddedFiles <qualified name>();
#
# which finds each by its file name (see platform/system/EmbeddedFiles.h). Declare that function where
# it is used and link the library. Files that a custom command makes must be made in the calling folder.
function(korvath_embed library)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" FUNCTION FILES)
    string(REGEX MATCH "^(.+)::([^:]+)$" matched ${arg_FUNCTION})
    set(namespace ${CMAKE_MATCH_1})
    set(function ${CMAKE_MATCH_2})

    set(paths "")
    set(blobs "")
    set(rows "")
    foreach(file IN LISTS arg_FILES)
        cmake_path(ABSOLUTE_PATH file NORMALIZE)
        cmake_path(GET file FILENAME name)
        string(MAKE_C_IDENTIFIER ${library}_${name} symbol)
        list(APPEND paths ${file})
        string(APPEND blobs "EMBED(${symbol}, \"${file}\")\n")
        string(APPEND rows "        {\"${name}\", {${symbol}_begin, ${symbol}_end}},\n")
    endforeach()

    set(source ${CMAKE_CURRENT_BINARY_DIR}/${library}.cpp)
    configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/Embedded.cpp.in ${source} @ONLY)
    set_source_files_properties(${source} PROPERTIES OBJECT_DEPENDS "${paths}")
    add_library(${library} STATIC ${source})
    target_include_directories(${library} PRIVATE ${PROJECT_SOURCE_DIR}/src)
endfunction()
