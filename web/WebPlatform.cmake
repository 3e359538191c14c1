# The libraries of the browser build, as scripts/web-libs built them from their Debian sources into
# TIDEWAKE_WEB_LIBS (its prefix/ folder), under the names the desktop build gets from pkg-config, so that
# the engine's and the game's rules are the same for both.
set(TIDEWAKE_WEB_LIBS "" CACHE PATH "The install folder of scripts/web-libs (its prefix/)")
if(NOT EXISTS "${TIDEWAKE_WEB_LIBS}/lib/libSDL2.a")
  message(FATAL_ERROR "TIDEWAKE_WEB_LIBS (${TIDEWAKE_WEB_LIBS}) holds no libraries: build with scripts/web")
endif()
set(webLib ${TIDEWAKE_WEB_LIBS}/lib)
set(webInclude ${TIDEWAKE_WEB_LIBS}/include)

function(tidewake_web_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "INCLUDES;LIBRARIES;OPTIONS")
  add_library(PkgConfig::${name} INTERFACE IMPORTED GLOBAL)
  set_target_properties(PkgConfig::${name} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${arg_INCLUDES}"
    INTERFACE_LINK_LIBRARIES "${arg_LIBRARIES}"
    INTERFACE_LINK_OPTIONS "${arg_OPTIONS}")
endfunction()

tidewake_web_library(ZLIB INCLUDES ${webInclude} LIBRARIES ${webLib}/libz.a)
tidewake_web_library(PNG INCLUDES ${webInclude} LIBRARIES ${webLib}/libpng16.a PkgConfig::ZLIB)
tidewake_web_library(FREETYPE INCLUDES ${webInclude}/freetype2 LIBRARIES ${webLib}/libfreetype.a PkgConfig::PNG)
tidewake_web_library(HARFBUZZ INCLUDES ${webInclude}/harfbuzz LIBRARIES ${webLib}/libharfbuzz.a
                     PkgConfig::FREETYPE)
tidewake_web_library(SDL2 INCLUDES ${webInclude}/SDL2 LIBRARIES ${webLib}/libSDL2.a)
tidewake_web_library(SDL2_TTF INCLUDES ${webInclude}/SDL2 LIBRARIES ${webLib}/libSDL2_ttf.a PkgConfig::HARFBUZZ
                     PkgConfig::FREETYPE PkgConfig::SDL2)
tidewake_web_library(SQLITE INCLUDES ${webInclude} LIBRARIES ${webLib}/libsqlite3.a)
tidewake_web_library(VORBISFILE INCLUDES ${webInclude} LIBRARIES ${webLib}/libvorbisfile.a ${webLib}/libvorbis.a
                     ${webLib}/libogg.a)
# WebGL 2 is OpenGL ES 3.0; emscripten's own headers and library give it.
tidewake_web_library(GLES OPTIONS -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2)
tidewake_web_library(EGL)
tidewake_web_library(LIBNOTIFY)
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)

# The header-only libraries come from their Debian packages; only their own folders are put on the include
# path, since the host's /usr/include would stand in front of emscripten's C library.
set(webHeaders ${CMAKE_BINARY_DIR}/web-headers)
file(MAKE_DIRECTORY ${webHeaders})
file(CREATE_LINK /usr/include/nlohmann ${webHeaders}/nlohmann SYMBOLIC)
file(CREATE_LINK /usr/include/glm ${webHeaders}/glm SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${webHeaders})
add_library(glm::glm INTERFACE IMPORTED GLOBAL)
set_target_properties(glm::glm PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${webHeaders})

# The standard library of this emscripten lacks two C++20 pieces the code uses (web/compat/README.md).
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/web/compat)
# The game reports faults by exceptions; emscripten's default would abort at the first throw.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# EM_ASM blocks name their arguments $0, $1, ... (after -Wpedantic, which would refuse them).
target_compile_options(tidewake_warnings INTERFACE -Wno-dollar-in-identifier-extension)
# Clang 14 finds the coroutine machinery in std::experimental (web/compat/coroutine) and says it is going.
target_compile_options(tidewake_warnings INTERFACE -Wno-deprecated-experimental-coroutine)
