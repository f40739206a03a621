# Every outside library, found once. Engine targets use only the non-Qt ones.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(ICU REQUIRED COMPONENTS uc i18n data)
find_package(nlohmann_json REQUIRED)
find_package(ZLIB REQUIRED)
find_package(CURL REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark QUIET)

pkg_check_modules(FFMPEG REQUIRED IMPORTED_TARGET libavformat libavcodec libavutil libswscale libswresample)
# FFmpeg's and libmpv's headers only: the program opens the libraries on first use
# (FramewrightCore/FfmpegLibraries.h, FramewrightPlayer/MpvImports.cpp), so it starts without them.
add_library(shotmark_ffmpeg_headers INTERFACE)
target_include_directories(shotmark_ffmpeg_headers INTERFACE ${FFMPEG_INCLUDE_DIRS})
pkg_check_modules(PUGIXML REQUIRED IMPORTED_TARGET pugixml)
pkg_check_modules(MPV REQUIRED IMPORTED_TARGET mpv)
pkg_check_modules(LIBSECRET REQUIRED IMPORTED_TARGET libsecret-1)
pkg_check_modules(HUNSPELL REQUIRED IMPORTED_TARGET hunspell)
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(LIBDEFLATE REQUIRED IMPORTED_TARGET libdeflate)
find_package(simdjson REQUIRED)

find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets OpenGL OpenGLWidgets Test PrintSupport Network DBus)
# lrelease alone (Debian's qt6-l10n-tools): Qt's LinguistTools package would install the whole
# designer and documentation suite on every build machine.
find_program(SHOTMARK_LRELEASE lrelease
    HINTS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}" "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_LIBEXECS}" /usr/lib/qt6/bin
    NO_DEFAULT_PATH REQUIRED)
add_executable(Qt6::lrelease IMPORTED)
set_target_properties(Qt6::lrelease PROPERTIES IMPORTED_LOCATION "${SHOTMARK_LRELEASE}")
set(CMAKE_AUTOMOC OFF)
