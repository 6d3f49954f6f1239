# Helpers shared by every folder's CMakeLists.
#
# Each folder is one static library. Sources directly in the folder are plain
# C++; sources under its wx/ subfolder (if any) form a second library,
# <name>_wx, that links wxWidgets. Files are globbed so that adding a source
# file never needs a CMakeLists edit.

set(ZORVEX_WX_PCH ${CMAKE_SOURCE_DIR}/platform/wx/wx_pch.h)

function(zorvex_wx_target target)
  target_include_directories(${target} SYSTEM PUBLIC ${wxWidgets_INCLUDE_DIRS})
  target_compile_definitions(${target} PUBLIC ${wxWidgets_DEFINITIONS})
  target_compile_options(${target} PUBLIC ${wxWidgets_CXX_FLAGS})
  target_link_libraries(${target} PUBLIC ${wxWidgets_LIBRARIES})
endfunction()

# zorvex_library(name [WX | WX_PART] [DEPS dep...] [WX_DEPS dep...] [EXCLUDE file...])
#   WX:      the whole library links wxWidgets (app/, editors/).
#   WX_PART: the folder's wx/ subfolder forms the library <name>_wx.
function(zorvex_library name)
  cmake_parse_arguments(ARG "WX;WX_PART" "" "DEPS;WX_DEPS;EXCLUDE" ${ARGN})
  file(GLOB plain_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(excluded ${ARG_EXCLUDE})
    list(REMOVE_ITEM plain_sources ${CMAKE_CURRENT_SOURCE_DIR}/${excluded})
  endforeach()
  file(GLOB wx_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/wx/*.cpp)
  if(ARG_WX)
    list(APPEND plain_sources ${wx_sources})
    set(wx_sources "")
  endif()
  if(NOT plain_sources)
    set(plain_sources ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${name} STATIC ${plain_sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} Threads::Threads)
  if(ARG_WX)
    zorvex_wx_target(${name})
    target_link_libraries(${name} PUBLIC ${ARG_WX_DEPS})
    target_precompile_headers(${name} PRIVATE ${ZORVEX_WX_PCH})
  elseif(ARG_WX_PART)
    if(NOT wx_sources)
      set(wx_sources ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
    endif()
    add_library(${name}_wx STATIC ${wx_sources})
    target_link_libraries(${name}_wx PUBLIC ${name} ${ARG_WX_DEPS})
    zorvex_wx_target(${name}_wx)
    target_precompile_headers(${name}_wx PRIVATE ${ZORVEX_WX_PCH})
  endif()
endfunction()
