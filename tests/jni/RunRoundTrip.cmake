# Runs the round-trip program in `java` with checked JNI, on a fresh data
# folder, with the settings a reproducible run uses. Fails when the program
# exits non-zero or when checked JNI reports a misuse.
foreach(var JAVA CLASSES LIBRARY DATA_DIR ASSETS)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "RunRoundTrip.cmake needs -D${var}=...")
  endif()
endforeach()

file(REMOVE_RECURSE "${DATA_DIR}")
file(MAKE_DIRECTORY "${DATA_DIR}")

execute_process(
  COMMAND ${CMAKE_COMMAND} -E env MOONVAULT_ASSETS=${ASSETS}
    MOONVAULT_DATA_DIR=${DATA_DIR} MOONVAULT_FIXED_DT=0.016667 MOONVAULT_SEED=1
    ${JAVA} -Xcheck:jni -Xmx128m -Dmoonvault.library=${LIBRARY} -cp ${CLASSES}
    com.quillmoss.moonvault.test.RoundTrip
  RESULT_VARIABLE status
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors)
message("${output}${errors}")

if(NOT status EQUAL 0)
  message(FATAL_ERROR "the JVM round trip failed (exit status ${status})")
endif()
if("${output}${errors}" MATCHES "WARNING in native method|FATAL ERROR in native method")
  message(FATAL_ERROR "checked JNI reported a misuse of JNI (see above)")
endif()
