# A toolchain file that says Android but compiles with the host's compilers:
# the project's configure path for a device build, checked where there is no
# NDK. CMAKE_SYSTEM_VERSION 1 keeps CMake's own NDK lookup out of the way.
# What the NDK's sysroot has and the host lacks (android/log.h, liblog) comes
# from tests/android/sysroot and MV_STUB_LIBDIR; jni.h from MV_STUB_JNI_INCLUDES.
set(CMAKE_SYSTEM_NAME Android)
set(CMAKE_SYSTEM_VERSION 1)

list(APPEND CMAKE_INCLUDE_PATH ${CMAKE_CURRENT_LIST_DIR}/sysroot/usr/include)
if(MV_STUB_LIBDIR)
  list(APPEND CMAKE_LIBRARY_PATH ${MV_STUB_LIBDIR})
endif()
set(CMAKE_C_FLAGS_INIT "-isystem ${CMAKE_CURRENT_LIST_DIR}/sysroot/usr/include")
set(CMAKE_CXX_FLAGS_INIT "-isystem ${CMAKE_CURRENT_LIST_DIR}/sysroot/usr/include")
foreach(dir IN LISTS MV_STUB_JNI_INCLUDES)
  string(APPEND CMAKE_CXX_FLAGS_INIT " -isystem ${dir}")
endforeach()
