# Generates typed accessors for a string table (a JSON object of key -> English text).
# Run as a script:
#   cmake -DINPUT=<table.json> -DOUTPUT=<header.h> -DTABLE=<name> -DNAMESPACE=<ns> -P GenerateStringAccessors.cmake
# Each key becomes an inline function in the namespace, named by joining the key's words in
# camel case ("tab.bar.mostActive.title" -> tabBarMostActiveTitle()), which looks the key up in
# the table at run time and falls back to the English text of the file.

cmake_minimum_required(VERSION 3.25)

foreach(required INPUT OUTPUT TABLE NAMESPACE)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "GenerateStringAccessors: ${required} is not set")
  endif()
endforeach()

file(READ "${INPUT}" content)
string(JSON kind ERROR_VARIABLE json_error TYPE "${content}")
if(json_error OR NOT kind STREQUAL "OBJECT")
  message(FATAL_ERROR "${INPUT}: the string table must be a JSON object of texts (${json_error})")
endif()

set(cpp_keywords
  alignas alignof and and_eq asm auto bitand bitor bool break case catch char char8_t char16_t
  char32_t class compl concept const consteval constexpr constinit const_cast continue co_await
  co_return co_yield decltype default delete do double dynamic_cast else enum explicit export
  extern false float for friend goto if inline int long mutable namespace new noexcept not not_eq
  nullptr operator or or_eq private protected public register reinterpret_cast requires return
  short signed sizeof static static_assert static_cast struct switch template this thread_local
  throw true try typedef typeid typename union unsigned using virtual void volatile wchar_t while
  xor xor_eq)

# Escapes a text for a C++ string literal.
function(cpp_literal out text)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  string(REPLACE "\n" "\\n" text "${text}")
  string(REPLACE "\r" "\\r" text "${text}")
  string(REPLACE "\t" "\\t" text "${text}")
  set(${out} "\"${text}\"" PARENT_SCOPE)
endfunction()

function(accessor_name out key)
  string(REGEX REPLACE "[^A-Za-z0-9]+" ";" words "${key}")
  set(name "")
  foreach(word IN LISTS words)
    if(word STREQUAL "")
      continue()
    endif()
    if(name STREQUAL "")
      string(SUBSTRING "${word}" 0 1 first)
      string(TOLOWER "${first}" first)
    else()
      string(SUBSTRING "${word}" 0 1 first)
      string(TOUPPER "${first}" first)
    endif()
    string(SUBSTRING "${word}" 1 -1 rest)
    string(APPEND name "${first}${rest}")
  endforeach()
  if(name STREQUAL "")
    message(FATAL_ERROR "${INPUT}: the key \"${key}\" has no letters or digits to name an accessor")
  endif()
  if(name MATCHES "^[0-9]")
    set(name "text${name}")
  endif()
  if(name IN_LIST cpp_keywords)
    set(name "${name}_")
  endif()
  set(${out} "${name}" PARENT_SCOPE)
endfunction()

cpp_literal(table_literal "${TABLE}")
set(body "")
set(names "")
string(JSON count LENGTH "${content}")
if(count GREATER 0)
  math(EXPR last "${count} - 1")
  foreach(index RANGE ${last})
    string(JSON key MEMBER "${content}" ${index})
    string(JSON value_type TYPE "${content}" "${key}")
    if(NOT value_type STREQUAL "STRING")
      message(FATAL_ERROR "${INPUT}: the value of \"${key}\" is not a text")
    endif()
    string(JSON value GET "${content}" "${key}")
    accessor_name(name "${key}")
    if(name IN_LIST names)
      message(FATAL_ERROR "${INPUT}: the key \"${key}\" gives the accessor name ${name}, which another key already has")
    endif()
    list(APPEND names "${name}")
    cpp_literal(key_literal "${key}")
    cpp_literal(value_literal "${value}")
    string(APPEND body
      "// ${key_literal}\n"
      "inline QString ${name}()\n"
      "{\n"
      "    return StringTable::named(QStringLiteral(${table_literal})).localized(QStringLiteral(${key_literal}), QStringLiteral(${value_literal}));\n"
      "}\n\n")
  endforeach()
endif()

get_filename_component(input_name "${INPUT}" NAME)
string(CONCAT header
  "#pragma once\n\n"
  "// Generated at build time from ${input_name}; edit the table, not this file.\n"
  "// One accessor per key of the table \"${TABLE}\": the text for the key, or the English text\n"
  "// written here when the table has none.\n\n"
  "#include \"Platform/Core/StringTable.h\"\n\n"
  "namespace ${NAMESPACE} {\n\n"
  "${body}"
  "} // namespace ${NAMESPACE}\n")

# Rewrite only on change, so dependents are not rebuilt for nothing.
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" previous)
  if(previous STREQUAL header)
    return()
  endif()
endif()
file(WRITE "${OUTPUT}" "${header}")
