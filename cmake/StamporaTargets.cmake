# Warnings apply to our own code only; third-party headers come in as system includes.
function(stampora_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
endfunction()

# A folder's static library: every .cpp in the folder (and in the listed sub-folders).
function(stampora_library target)
  cmake_parse_arguments(ARG "" "" "SOURCES" ${ARGN})
  add_library(${target} STATIC ${ARG_SOURCES})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  stampora_warnings(${target})
endfunction()

# One GoogleTest program per test folder, each test registered with ctest.
function(stampora_test target)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} stampora_test_files GTest::gtest GTest::gmock)
  stampora_warnings(${target})
  gtest_discover_tests(${target}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    DISCOVERY_TIMEOUT 60)
endfunction()
