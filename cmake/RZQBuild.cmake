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

# One static library per folder of platform/, built from every source file of
# the folder; it sees the folders it stands on and OCCT as system headers.
function(rzq_add_platform_library name depends)
  file(GLOB _sources CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/platform/${name}/*.cpp)
  list(SORT _sources)
  add_library(${name} STATIC ${_sources})
  set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  rzq_warnings(${name})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/platform/${name})
  target_include_directories(${name} SYSTEM PRIVATE ${OpenCASCADE_INCLUDE_DIR})
  # The folders it stands on give it their headers only: every platform
  # library goes whole into the shared library, which resolves the symbols.
  foreach(_dep IN LISTS depends)
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/platform/${_dep})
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
