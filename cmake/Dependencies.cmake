find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(ZLIB REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(ENGINE_LIBS REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image SDL2_mixer glesv2 freetype2 pugixml tinyobjloader)
# Only the include folders: the macros that these packages export would redefine those of the C library.
set_target_properties(PkgConfig::ENGINE_LIBS PROPERTIES INTERFACE_COMPILE_OPTIONS "")
pkg_check_modules(CJSON REQUIRED IMPORTED_TARGET libcjson)
find_library(BOX2D_LIBRARY box2d REQUIRED)

file(GLOB jdk_folders /usr/lib/jvm/java-17-openjdk-*)
find_program(JAVAC javac HINTS ${jdk_folders} PATH_SUFFIXES bin REQUIRED)
file(REAL_PATH ${JAVAC} javac_path)
cmake_path(SET JDK_HOME NORMALIZE ${javac_path}/../..)
set(JAVA ${JDK_HOME}bin/java)
set(JNI_INCLUDES ${JDK_HOME}include ${JDK_HOME}include/linux)
