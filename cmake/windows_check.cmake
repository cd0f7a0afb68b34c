# The core and its tests built for Windows with MinGW (cmake/mingw-w64.cmake) in a build of
# their own below this one, and each test program run under Wine as a test of this build, so
# that one CTest summary holds both systems.

find_program(BRIMVALE_MINGW_CXX x86_64-w64-mingw32-g++-posix)
find_program(BRIMVALE_WINE wine)
if(NOT BRIMVALE_MINGW_CXX OR NOT BRIMVALE_WINE)
  message(FATAL_ERROR "BRIMVALE_WINDOWS_CHECK needs x86_64-w64-mingw32-g++-posix and wine "
                      "(Debian packages g++-mingw-w64-x86-64-posix, wine and wine64)")
endif()

include(ExternalProject)
set(windows_build ${CMAKE_BINARY_DIR}/windows)
ExternalProject_Add(windows_core
  SOURCE_DIR ${CMAKE_SOURCE_DIR}
  BINARY_DIR ${windows_build}
  CMAKE_ARGS -DCMAKE_TOOLCHAIN_FILE=${CMAKE_SOURCE_DIR}/cmake/mingw-w64.cmake
             # Only run under Wine by the tests: without debug information and with light
             # optimisation it builds in little more than half the time.
             -DCMAKE_BUILD_TYPE=Release
             "-DCMAKE_CXX_FLAGS_RELEASE=-O1 -DNDEBUG"
             -DBRIMVALE_BUILD_UI=OFF
             -DBRIMVALE_GTEST_FROM_SOURCE=ON
             -DBRIMVALE_GTEST_SOURCE_DIR=${BRIMVALE_GTEST_SOURCE_DIR}
  INSTALL_COMMAND ""
  # The inner build knows its own sources; it decides what is out of date.
  BUILD_ALWAYS ON)

# A fresh prefix for every run: made before the first Windows test and removed after the last.
set(wine_prefix ${CMAKE_BINARY_DIR}/wine-prefix)
set(wine_tests ${CMAKE_SOURCE_DIR}/scripts/wine_tests)
add_test(NAME windows.prefix COMMAND ${wine_tests} init ${wine_prefix})
add_test(NAME windows.prefix.remove COMMAND ${wine_tests} remove ${wine_prefix})
set_tests_properties(windows.prefix PROPERTIES FIXTURES_SETUP wine_prefix TIMEOUT 400)
set_tests_properties(windows.prefix.remove PROPERTIES FIXTURES_CLEANUP wine_prefix)

# No settings tests here: on Windows they would reach the user's own settings in the registry.
foreach(folder platform journal game folder archive comments config mods check front cli)
  add_test(NAME windows.${folder}_tests COMMAND ${wine_tests} run ${wine_prefix} ${windows_build}/${folder}_tests.exe)
  set_tests_properties(windows.${folder}_tests PROPERTIES FIXTURES_REQUIRED wine_prefix TIMEOUT 300)
endforeach()
