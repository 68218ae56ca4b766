# The libraries the engine needs, found the NDK's way: Android has no
# pkg-config, so each is found by header and library in the sysroot or under
# CMAKE_FIND_ROOT_PATH / CMAKE_PREFIX_PATH (FreeType, pugixml and stb built
# for the target ABI; see docs/android.md). The targets keep the names the
# desktop build's pkg-config gives them, so the rest of the tree links the
# same names on either side.

function(mv_android_library target)
  cmake_parse_arguments(ARG "" "HEADER;SUFFIX" "NAMES" ${ARGN})
  string(MAKE_C_IDENTIFIER "${target}" id)
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  if(ARG_HEADER)
    find_path(MV_ANDROID_${id}_INCLUDE ${ARG_HEADER} PATH_SUFFIXES ${ARG_SUFFIX} REQUIRED)
    set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${MV_ANDROID_${id}_INCLUDE}")
  endif()
  if(ARG_NAMES)
    find_library(MV_ANDROID_${id}_LIBRARY NAMES ${ARG_NAMES} REQUIRED)
    set_target_properties(${target} PROPERTIES INTERFACE_LINK_LIBRARIES "${MV_ANDROID_${id}_LIBRARY}")
  endif()
endfunction()

mv_android_library(PkgConfig::GLESV2 HEADER GLES2/gl2.h NAMES GLESv2)
mv_android_library(PkgConfig::MV_EGL HEADER EGL/egl.h NAMES EGL)
set_property(TARGET PkgConfig::MV_EGL APPEND PROPERTY INTERFACE_LINK_LIBRARIES PkgConfig::GLESV2)
mv_android_library(PkgConfig::PUGIXML HEADER pugixml.hpp NAMES pugixml)
mv_android_library(PkgConfig::STB HEADER stb_image.h SUFFIX stb)
mv_android_library(PkgConfig::FREETYPE HEADER ft2build.h SUFFIX freetype2 NAMES freetype)
mv_android_library(PkgConfig::PNG HEADER png.h NAMES png)
mv_android_library(PkgConfig::JPEG HEADER jpeglib.h NAMES jpeg)
mv_android_library(PkgConfig::CJSON HEADER cjson/cJSON.h NAMES cjson)
mv_android_library(PkgConfig::CURL HEADER curl/curl.h NAMES curl)
mv_android_library(mv_android_log HEADER android/log.h NAMES log)

# stb is headers only on a device: its image reader and PNG writer are
# compiled here once.
add_library(mv_android_stb STATIC ${CMAKE_CURRENT_LIST_DIR}/android/StbImplementation.c)
target_include_directories(mv_android_stb SYSTEM PRIVATE ${MV_ANDROID_PkgConfig__STB_INCLUDE})
set_property(TARGET PkgConfig::STB APPEND PROPERTY INTERFACE_LINK_LIBRARIES mv_android_stb)
