# Runs scripts/android with none of the Android tools set and checks that it names what
# is missing, exits non-zero and leaves no build folder behind.
set(out_dir ${SOURCE_DIR}/build-android)
set(existed FALSE)
if(EXISTS ${out_dir})
  set(existed TRUE)
endif()
execute_process(
  COMMAND env -u QT_ANDROID -u QT_HOST -u ANDROID_SDK_ROOT -u ANDROID_HOME -u ANDROID_NDK_ROOT
          bash ${SOURCE_DIR}/scripts/android
  RESULT_VARIABLE result
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
if(result EQUAL 0)
  message(FATAL_ERROR "scripts/android succeeded without Qt for Android:\n${out}${err}")
endif()
foreach(needed "Qt for Android 6.4" "androiddeployqt" "android-33" "NDK r25" "nothing was built")
  string(FIND "${err}" "${needed}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "scripts/android did not mention '${needed}':\n${err}")
  endif()
endforeach()
if(NOT existed AND EXISTS ${out_dir})
  message(FATAL_ERROR "scripts/android made ${out_dir} though it could not build")
endif()
message(STATUS "scripts/android stopped with: ${err}")
