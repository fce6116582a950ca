# One folder is one target, made of the .cpp files in it.
#   USES      the project's libraries that it may include
#   PACKAGES  the system libraries that it calls, by their pkg-config names
#   LINKS     further libraries, as the linker knows them

function(_parlour_fill target)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "USES;PACKAGES;LINKS")
  file(GLOB sources CONFIGURE_DEPENDS *.cpp)
  target_sources(${target} PRIVATE ${sources})
  target_link_libraries(${target} PUBLIC ${ARG_USES} ${ARG_LINKS})
  foreach(package IN LISTS ARG_PACKAGES)
    string(MAKE_C_IDENTIFIER ${package} name)
    if(NOT TARGET PkgConfig::${name})
      pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${package})
    endif()
    target_link_libraries(${target} PRIVATE PkgConfig::${name})
  endforeach()
endfunction()

function(parlour_library name)
  add_library(${name} STATIC)
  _parlour_fill(${name} ${ARGN})
endfunction()

function(parlour_program name)
  add_executable(${name})
  _parlour_fill(${name} ${ARGN})
  if(PARLOUR_SANITIZE)
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/sanitizer_defaults.cpp)
  endif()
endfunction()

# Code that the program opens on first use; see src/base/module.h. It may include the headers of what it USES, but
# links none of that.
function(parlour_module name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "USES;PACKAGES;LINKS")
  add_library(${name} MODULE)
  _parlour_fill(${name} PACKAGES ${ARG_PACKAGES} LINKS ${ARG_LINKS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  set_target_properties(${name} PROPERTIES
    PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY} CXX_VISIBILITY_PRESET hidden)
endfunction()

#   TIMEOUT   seconds that each test may take, in place of the presets' limit
function(parlour_tests name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "TIMEOUT" "")
  parlour_program(${name}_tests ${ARG_UNPARSED_ARGUMENTS})
  target_link_libraries(${name}_tests PRIVATE test_support GTest::gmock_main)
  add_dependencies(${name}_tests parlour parlour_pack)
  set(properties)
  if(ARG_TIMEOUT)
    set(properties PROPERTIES TIMEOUT ${ARG_TIMEOUT})
  endif()
  gtest_discover_tests(${name}_tests TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                       ${properties})
endfunction()

# Lets the target's sources write #include "<file>.inc" to get a text file of the folder as a string literal.
function(parlour_embed target)
  foreach(file IN LISTS ARGN)
    file(READ ${file} text)
    file(CONFIGURE OUTPUT embedded/${file}.inc CONTENT "R\"embedded(@text@)embedded\"\n" @ONLY)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
  endforeach()
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/embedded)
endfunction()

# Adds every folder below this one that has a CMakeLists.txt.
function(parlour_add_folders)
  file(GLOB_RECURSE lists CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CMakeLists.txt)
  list(REMOVE_ITEM lists CMakeLists.txt)
  foreach(list IN LISTS lists)
    cmake_path(GET list PARENT_PATH folder)
    add_subdirectory(${folder})
  endforeach()
endfunction()
