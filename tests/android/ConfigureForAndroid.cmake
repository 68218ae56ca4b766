# Configures the tree as a device build (CMAKE_SYSTEM_NAME=Android through
# HostAndroidToolchain.cmake, the host's compilers) three ways: with prebuilt
# assets, with a host-built generator, and with neither. Each must configure
# without pkg-config, SDL2, a JDK or building the generator; the first also
# copies its assets and compiles the device-only log back end.
foreach(var SOURCE WORK NINJA CC CXX ASSETS)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "ConfigureForAndroid.cmake needs -D${var}=...")
  endif()
endforeach()
set(here ${CMAKE_CURRENT_LIST_DIR})

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/lib")
execute_process(
  COMMAND ${CC} -shared -fPIC -isystem ${here}/sysroot/usr/include -o ${WORK}/lib/liblog.so ${here}/StubLiblog.c
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the stand-in liblog does not build")
endif()

function(configure name)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${WORK}/${name} -G Ninja -DCMAKE_MAKE_PROGRAM=${NINJA}
      -DCMAKE_TOOLCHAIN_FILE=${here}/HostAndroidToolchain.cmake
      -DCMAKE_C_COMPILER=${CC} -DCMAKE_CXX_COMPILER=${CXX}
      -DMV_STUB_LIBDIR=${WORK}/lib ${ARGN}
    RESULT_VARIABLE status
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the Android configure (${name}) failed:\n${out}${err}")
  endif()
  set(output "${out}${err}" PARENT_SCOPE)
  file(READ ${WORK}/${name}/CMakeCache.txt cache)
  file(READ ${WORK}/${name}/build.ninja ninja)
  foreach(found IN ITEMS "PKG_CONFIG_EXECUTABLE" "Java_JAVA_EXECUTABLE" "JAVA_INCLUDE_PATH" "SDL2")
    string(FIND "${cache}" "${found}" at)
    if(NOT at EQUAL -1)
      message(FATAL_ERROR "the Android configure (${name}) looked for ${found}")
    endif()
  endforeach()
  foreach(absent IN ITEMS "assetgen.dir" "moonvault-headless" "test_" "mv_window" "mv_audio_sdl")
    string(FIND "${ninja}" "${absent}" at)
    if(NOT at EQUAL -1)
      message(FATAL_ERROR "the Android build (${name}) has ${absent} in it")
    endif()
  endforeach()
  string(FIND "${ninja}" "libmoonvault.so" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the Android build (${name}) does not make libmoonvault.so")
  endif()
  set(ninja "${ninja}" PARENT_SCOPE)
endfunction()

# Prebuilt assets: copied into the build's asset root; the log back end compiles.
configure(prebuilt -DMV_PREBUILT_ASSETS=${ASSETS})
execute_process(
  COMMAND ${CMAKE_COMMAND} --build ${WORK}/prebuilt --target assets
    platform/android/CMakeFiles/moonvault_jni.dir/LogcatBackEnd.cpp.o
  RESULT_VARIABLE status
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the Android build's assets or log back end do not build:\n${out}${err}")
endif()
if(NOT EXISTS ${WORK}/prebuilt/assets/fonts/DejaVuSans.ttf OR NOT EXISTS ${WORK}/prebuilt/assets/.generated)
  message(FATAL_ERROR "the prebuilt assets were not copied into the Android build")
endif()

# A host-built generator: run by the build, not built by it.
if(ASSETGEN)
  configure(hostgen -DMV_ASSETGEN=${ASSETGEN})
  string(FIND "${ninja}" "${ASSETGEN}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the Android build does not run the host's generator ${ASSETGEN}")
  endif()
endif()

# Neither: it still configures, and says it makes no assets.
configure(noassets)
string(FIND "${output}" "makes no assets" at)
if(at EQUAL -1)
  message(FATAL_ERROR "an Android build without assets does not say so:\n${output}")
endif()

file(REMOVE_RECURSE "${WORK}")
message("Android configure: prebuilt assets, host generator and no assets all configure")
