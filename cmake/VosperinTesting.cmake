# GoogleTest for the unit tests: the installed package, or its sources
# (Debian's googletest package keeps them in /usr/src/googletest) where no
# build for the target exists, as when cross-compiling.
set(VOSPERIN_GTEST_SOURCE "/usr/src/googletest" CACHE PATH
    "GoogleTest sources, used when no installed GoogleTest fits the target")

if(NOT CMAKE_CROSSCOMPILING)
  find_package(GTest)
endif()
if(NOT GTest_FOUND AND NOT TARGET GTest::gtest_main)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
  add_subdirectory(${VOSPERIN_GTEST_SOURCE} googletest EXCLUDE_FROM_ALL)
  add_library(GTest::gtest ALIAS gtest)
  add_library(GTest::gtest_main ALIAS gtest_main)
endif()

include(GoogleTest)

# vosperin_add_tests(name sources...): one test program, its cases listed
# with CTest.
function(vosperin_add_tests name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE GTest::gtest_main)
  if(CMAKE_CROSSCOMPILING)
    # Run through the emulator (wine64) when CTest runs the cases.
    add_test(NAME ${name} COMMAND ${name})
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
  endif()
endfunction()
