# Build helpers shared by the library, its platform layer, tests, benchmarks
# and examples.

# Warnings: our code builds with -Wall -Wextra and no warning at all.
function(rzq_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()

if(RZQ_SANITIZE)
  set(RZQ_SANITIZER_FLAGS
    -fsanitize=address,undefined -fno-sanitize-recover=undefined
    -fno-omit-frame-pointer)
  add_compile_options(${RZQ_SANITIZER_FLAGS})
  add_link_options(${RZQ_SANITIZER_FLAGS})
endif()

# The include folders of one platform library: the library's folder, and each
# of its sub-folders (the modeler layer keeps one sub-folder per layer, while
# its headers are included by their bare names).
function(rzq_platform_include_dirs name out)
  set(_dirs ${CMAKE_SOURCE_DIR}/platform/${name})
  file(GLOB _children LIST_DIRECTORIES true ${CMAKE_SOURCE_DIR}/platform/${name}/*)
  list(SORT _children)
  foreach(_child IN LISTS _children)
    if(IS_DIRECTORY ${_child})
      list(APPEND _dirs ${_child})
    endif()
  endforeach()
  set(${out} ${_dirs} PARENT_SCOPE)
endfunction()

# One static library per folder of platform/, built from every source file of
# the folder and its sub-folders; it sees the folders it stands on and OCCT as
# system headers.
function(rzq_add_platform_library name depends)
  file(GLOB_RECURSE _sources CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/platform/${name}/*.cpp)
  list(SORT _sources)
  add_library(${name} STATIC ${_sources})
  set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  rzq_warnings(${name})
  rzq_platform_include_dirs(${name} _own)
  target_include_directories(${name} PUBLIC ${_own})
  target_include_directories(${name} SYSTEM PRIVATE ${OpenCASCADE_INCLUDE_DIR})
  # The folders it stands on give it their headers only: every platform
  # library goes whole into the shared library, which resolves the symbols.
  foreach(_dep IN LISTS depends)
    rzq_platform_include_dirs(${_dep} _theirs)
    target_include_directories(${name} PUBLIC ${_theirs})
  endforeach()
  target_link_libraries(${name} PUBLIC ${RZQ_OCCT_LIBRARIES} Threads::Threads)
endfunction()

# A program of the project (test, benchmark, example) that may also use OCCT
# directly, for instance to make real solids through the bridge header.
function(rzq_add_program target)
  add_executable(${target} ${ARGN})
  rzq_warnings(${target})
  target_include_directories(${target} SYSTEM PRIVATE ${OpenCASCADE_INCLUDE_DIR})
  target_link_libraries(${target} PRIVATE RZQ::RZQMoYDNUtilities ${RZQ_OCCT_LIBRARIES})
endfunction()
