# Helpers that build one static library per layer from whole folders, so that adding a
# source file never needs a CMake edit (re-run the configure step to pick it up).
# PBM_ROOT is the repository root; every project that includes this file sets it (the main build
# and the fuzz build in tests/fuzz).
if(NOT DEFINED PBM_ROOT)
  message(FATAL_ERROR "Set PBM_ROOT to the repository root before including Layers.cmake")
endif()

# glob_sources(<out-var> <dir>...)
# Collects *.cpp/*.h under each dir (relative to the repository root). A library is whole folders:
# there is no way to leave a subfolder out.
function(glob_sources out)
  set(result)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
      "${PBM_ROOT}/${dir}/*.cpp" "${PBM_ROOT}/${dir}/*.h")
    list(APPEND result ${found})
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# add_layer(<name> SOURCES <files...> LINKS <targets...> [PRIVATE_LINKS <targets...>])
# A static library; an empty layer gets a stub so it can be linked before it has code. LINKS are
# the layers below and the libraries its public headers name; PRIVATE_LINKS the rest.
function(add_layer name)
  cmake_parse_arguments(L "" "" "SOURCES;LINKS;PRIVATE_LINKS" ${ARGN})
  set(stub "${CMAKE_CURRENT_BINARY_DIR}/${name}_layer.cpp")
  file(CONFIGURE OUTPUT "${stub}"
    CONTENT "// Keeps the ${name} layer linkable while it is empty.\nnamespace { [[maybe_unused]] int layerAnchor = 0; }\n")
  add_library(${name} STATIC ${L_SOURCES} "${stub}")
  target_include_directories(${name} PUBLIC "${PBM_ROOT}/src")
  target_link_libraries(${name} PUBLIC ${L_LINKS})
  # Text from bytes always says its encoding (QStringLiteral, fromUtf8, fromLatin1).
  target_compile_definitions(${name} PRIVATE QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII)
  if(L_PRIVATE_LINKS)
    target_link_libraries(${name} PRIVATE ${L_PRIVATE_LINKS})
  endif()
endfunction()

# add_layer_tests(<name> DIR <dir> LINKS <targets...>)
# One GoogleTest executable for a folder of tests; every test case becomes a CTest test.
function(add_layer_tests name)
  cmake_parse_arguments(T "" "DIR" "LINKS" ${ARGN})
  glob_sources(srcs ${T_DIR})
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_include_directories(${name} PRIVATE "${PBM_ROOT}/tests" "${PBM_ROOT}/${T_DIR}")
  target_link_libraries(${name} PRIVATE TestSupport ${T_LINKS})
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT 300 ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
