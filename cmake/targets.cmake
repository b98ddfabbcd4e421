# How the project's own targets are made: one target per folder, all with the same options.

add_library(options INTERFACE)
target_include_directories(options INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(options INTERFACE UNICODE _UNICODE NOMINMAX WIN32_LEAN_AND_MEAN _WIN32_WINNT=0x0601)
target_compile_options(options INTERFACE -Wall -Wextra -Werror -Wno-missing-designated-field-initializers)

# The Windows and standard headers are parsed once for all targets.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(precompiled PRIVATE options)
set(common_headers ${PROJECT_SOURCE_DIR}/src/platform/win32.h
    <algorithm> <array> <functional> <memory> <optional> <span> <string> <variant> <vector>)
target_precompile_headers(precompiled PRIVATE ${common_headers})

function(use_project_options target)
  target_link_libraries(${target} PUBLIC options)
  target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

# add_layer(<folder of src> <layers it builds on>...)
function(add_layer name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${name}/*.cpp)
  add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/precompiled.cpp)
  use_project_options(${name})
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# add_resources(<target> <folder>): every resource script below the folder.
function(add_resources name folder)
  file(GLOB_RECURSE scripts CONFIGURE_DEPENDS ${folder}/*.rc)
  file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${folder}/*.h ${folder}/*.inc ${folder}/*.bmp ${folder}/*.ico)
  add_library(${name} OBJECT ${scripts})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${folder})
  set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
  set_source_files_properties(${scripts} PROPERTIES OBJECT_DEPENDS "${inputs}")
endfunction()
