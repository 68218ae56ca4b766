# Installs the build into a fresh prefix, moves the prefix elsewhere (so
# nothing can lean on where it was made), and plays there: the installed
# headless runner must find its assets beside itself, with no source or
# build tree, no MOONVAULT_ASSETS and another working folder. Then an empty
# asset folder must be a clear failure (exit status 1), not a blank game.
foreach(var BUILD_DIR WORK_DIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "InstalledRun.cmake needs -D${var}=...")
  endif()
endforeach()

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${WORK_DIR}/made"
  RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${errors}")
endif()
file(RENAME "${WORK_DIR}/made" "${WORK_DIR}/moved")
set(prefix "${WORK_DIR}/moved")

foreach(file bin/moonvault-headless share/moonvault/assets/gamescene0.plist share/applications/moonvault.desktop
    share/icons/hicolor/256x256/apps/moonvault.png)
  if(NOT EXISTS "${prefix}/${file}")
    message(FATAL_ERROR "the install has no ${file}")
  endif()
endforeach()
if(EXISTS "${BUILD_DIR}/platform/desktop/moonvault" AND NOT EXISTS "${prefix}/bin/moonvault")
  message(FATAL_ERROR "the install has no bin/moonvault")
endif()

file(MAKE_DIRECTORY "${WORK_DIR}/elsewhere")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=MOONVAULT_ASSETS
    "${prefix}/bin/moonvault-headless" --autoplay --frames=240 --seed=3 --report=report.json --screenshot=shot.png
  WORKING_DIRECTORY "${WORK_DIR}/elsewhere"
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the installed runner failed (exit status ${status}):\n${output}${errors}")
endif()
file(READ "${WORK_DIR}/elsewhere/report.json" report)
if(NOT report MATCHES "\"frames\": 240" OR NOT report MATCHES "\"frame_misses\": \\[\\]")
  message(FATAL_ERROR "the installed runner's report is not a whole play:\n${report}")
endif()
if("${output}${errors}" MATCHES "${BUILD_DIR}/assets")
  message(FATAL_ERROR "the installed runner used the build's assets:\n${output}${errors}")
endif()

# Without its assets it says so and fails.
file(REMOVE_RECURSE "${prefix}/share/moonvault/assets")
file(MAKE_DIRECTORY "${prefix}/share/moonvault/assets")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=MOONVAULT_ASSETS "${prefix}/bin/moonvault-headless" --frames 1
  WORKING_DIRECTORY "${WORK_DIR}/elsewhere"
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 1 OR NOT errors MATCHES "asset folder")
  message(FATAL_ERROR "an empty asset folder gave exit status ${status}:\n${output}${errors}")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
