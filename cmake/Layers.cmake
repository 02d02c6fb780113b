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

# Most sources include the same Qt and standard headers; parsing them once per target instead of
# once per source halves a cold build. Each target gets its own precompiled header, built with its
# own flags. A source still includes what it uses: the tidy checks and the fuzz build's clang
# compile every library source without it.
option(PBM_PRECOMPILE_HEADERS "Precompile the headers that most sources include" ON)
set(PBM_PCH_CORE
  <QByteArray> <QDateTime> <QHash> <QJsonArray> <QJsonDocument> <QJsonObject> <QJsonValue> <QList>
  <QObject> <QPointer> <QString> <QStringList> <QTimer> <QUrl> <QVariant>
  <algorithm> <functional> <memory> <optional> <string> <utility> <vector>)
set(PBM_PCH_WIDGETS ${PBM_PCH_CORE} <QApplication> <QColor> <QFont> <QLabel> <QPainter> <QPixmap> <QWidget>)
set(PBM_PCH_TESTS ${PBM_PCH_WIDGETS}
  <gtest/gtest.h> <QDir> <QFile> <QProcess> <QSignalSpy> <QTemporaryDir> <QTest>)

# precompile_common_headers(<target> CORE|WIDGETS|TESTS [SHARED <group>])
# CORE for targets without Qt Widgets, WIDGETS for those with it, TESTS for GoogleTest programs.
# With SHARED, every target of one group uses one precompiled header (one of a sanitized debug build
# is over 200 MB), made by a small target of the group's own that has the fewest definitions: GCC
# takes a precompiled header only where every macro it was made with is defined alike
# (-Winvalid-pch, an error in the test build). The group's definitions follow the group's name.
function(precompile_common_headers target kind)
  if(NOT PBM_PRECOMPILE_HEADERS)
    return()
  endif()
  cmake_parse_arguments(P "" "SHARED" "" ${ARGN})
  if(NOT P_SHARED)
    target_precompile_headers(${target} PRIVATE ${PBM_PCH_${kind}})
    return()
  endif()
  set(donor "PrecompiledHeaders_${P_SHARED}")
  if(NOT TARGET ${donor})
    set(stub "${CMAKE_BINARY_DIR}/${donor}.cpp")
    file(CONFIGURE OUTPUT "${stub}"
      CONTENT "// Gives the ${P_SHARED} group's precompiled header a source to be made with.\n")
    add_library(${donor} OBJECT "${stub}")
    if(kind STREQUAL "CORE")
      target_link_libraries(${donor} PRIVATE Qt6::Core)
    elseif(kind STREQUAL "WIDGETS")
      target_link_libraries(${donor} PRIVATE Qt6::Widgets)
    else()
      target_link_libraries(${donor} PRIVATE Qt6::Widgets Qt6::Network Qt6::Test GTest::gtest)
    endif()
    if(P_SHARED MATCHES "^Layers")
      target_compile_definitions(${donor} PRIVATE QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII)
    endif()
    target_precompile_headers(${donor} PRIVATE ${PBM_PCH_${kind}})
  endif()
  target_precompile_headers(${target} REUSE_FROM ${donor})
endfunction()

# add_layer(<name> SOURCES <files...> LINKS <targets...> [PRIVATE_LINKS <targets...>]
#           [PRECOMPILE CORE|WIDGETS])
# A static library; an empty layer gets a stub so it can be linked before it has code. LINKS are
# the layers below and the libraries its public headers name; PRIVATE_LINKS the rest. PRECOMPILE
# names the common headers it precompiles (none without it).
function(add_layer name)
  cmake_parse_arguments(L "" "PRECOMPILE" "SOURCES;LINKS;PRIVATE_LINKS" ${ARGN})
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
  if(L_PRECOMPILE)
    precompile_common_headers(${name} ${L_PRECOMPILE} SHARED Layers${L_PRECOMPILE})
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
  precompile_common_headers(${name} TESTS SHARED Tests)
  # Without the C library's per-thread caches of freed blocks, its count of the heap in use is the
  # bytes handed out and not given back (as the sanitizer's is): tests that bound memory read it.
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT 300 ENVIRONMENT "QT_QPA_PLATFORM=offscreen" ENVIRONMENT_MODIFICATION
    "GLIBC_TUNABLES=set:glibc.malloc.tcache_count=0")
endfunction()
