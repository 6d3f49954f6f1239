# Helpers shared by every folder's CMakeLists.
#
# Each folder is one static library. Sources directly in the folder are plain
# C++; sources under its wx/ subfolder (if any) form a second library,
# <name>_wx, that links wxWidgets. Files are globbed so that adding a source
# file never needs a CMakeLists edit. A folder without sources yet gives an
# interface library, so nothing is compiled for it.

set(ZORVEX_WX_PCH ${CMAKE_SOURCE_DIR}/platform/wx/wx_pch.h)

# The usage kind of a target's requirements: INTERFACE for an interface
# library, else PUBLIC.
function(zorvex_usage_kind target out)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    set(${out} INTERFACE PARENT_SCOPE)
  else()
    set(${out} PUBLIC PARENT_SCOPE)
  endif()
endfunction()

# zorvex_wx_target(target [NO_PCH]): links wxWidgets and compiles the
# target's own sources with the shared precompiled header.
function(zorvex_wx_target target)
  cmake_parse_arguments(ARG "NO_PCH" "" "" ${ARGN})
  zorvex_usage_kind(${target} kind)
  target_include_directories(${target} SYSTEM ${kind} ${wxWidgets_INCLUDE_DIRS})
  target_compile_definitions(${target} ${kind} ${wxWidgets_DEFINITIONS})
  target_compile_options(${target} ${kind} ${wxWidgets_CXX_FLAGS})
  target_link_libraries(${target} ${kind} ${wxWidgets_LIBRARIES})
  if(kind STREQUAL "PUBLIC" AND NOT ARG_NO_PCH)
    target_precompile_headers(${target} REUSE_FROM zorvex_wx_pch)
  endif()
endfunction()

# The precompiled wxWidgets header is built once, here, and every wx target
# reuses it: their flags are the ones it was built with.
add_library(zorvex_wx_pch OBJECT ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
zorvex_wx_target(zorvex_wx_pch NO_PCH)
target_precompile_headers(zorvex_wx_pch PRIVATE ${ZORVEX_WX_PCH})

# zorvex_add_library(name sources...): a static library, or an interface
# library while there are no sources.
function(zorvex_add_library name)
  if(ARGN)
    add_library(${name} STATIC ${ARGN})
  else()
    add_library(${name} INTERFACE)
  endif()
endfunction()

# zorvex_library(name [WX | WX_PART] [DEPS dep...] [WX_DEPS dep...] [EXCLUDE file...])
#   WX:      the whole library links wxWidgets.
#   WX_PART: the folder's wx/ subfolder forms the library <name>_wx.
function(zorvex_library name)
  cmake_parse_arguments(ARG "WX;WX_PART" "" "DEPS;WX_DEPS;EXCLUDE" ${ARGN})
  file(GLOB plain_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB wx_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/wx/*.cpp)
  foreach(excluded ${ARG_EXCLUDE})
    list(REMOVE_ITEM plain_sources ${CMAKE_CURRENT_SOURCE_DIR}/${excluded})
    list(REMOVE_ITEM wx_sources ${CMAKE_CURRENT_SOURCE_DIR}/${excluded})
  endforeach()
  if(ARG_WX)
    list(APPEND plain_sources ${wx_sources})
  endif()
  zorvex_add_library(${name} ${plain_sources})
  zorvex_usage_kind(${name} kind)
  target_include_directories(${name} ${kind} ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} ${kind} ${ARG_DEPS} Threads::Threads)
  if(ARG_WX)
    zorvex_wx_target(${name})
    target_link_libraries(${name} ${kind} ${ARG_WX_DEPS})
  elseif(ARG_WX_PART)
    zorvex_add_library(${name}_wx ${wx_sources})
    zorvex_usage_kind(${name}_wx wx_kind)
    target_link_libraries(${name}_wx ${wx_kind} ${name} ${ARG_WX_DEPS})
    zorvex_wx_target(${name}_wx)
  endif()
endfunction()
