# Build speed on a two-core machine: one precompiled header for the module, one shared by every
# test and benchmark program, the fastest linker present, and line-table-only debug information
# for the programs (backtraces keep file and line; the module keeps full information).

find_program(BALANCA_MOLD mold)
if(BALANCA_MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# A precompiled header that does not match its user is skipped silently by GCC: say so.
add_compile_options(-Winvalid-pch)

# QtTest defines the source and build folder of each program, and a precompiled header made under
# one value is refused under another: the programs drop both (no test looks files up through them;
# options come after the definitions on the command line). Test code is not optimised (the module
# it tests is); benchmarks are, so the two kinds have a precompiled header each.
set(BALANCA_PROGRAM_OPTIONS $<$<CONFIG:RelWithDebInfo,Debug>:-g1> -UQT_TESTCASE_SOURCEDIR -UQT_TESTCASE_BUILDDIR)
set(BALANCA_TEST_OPTIONS ${BALANCA_PROGRAM_OPTIONS} -O0)
set(BALANCA_BENCH_OPTIONS ${BALANCA_PROGRAM_OPTIONS})

# One precompiled header per kind of program, on a target of its own, reused by every program of
# that kind (GCC accepts it only when the options match).
function(balanca_add_programs_pch)
  foreach(kind TEST BENCH)
    string(TOLOWER ${kind} name)
    add_library(balanca_${name}_pch OBJECT ${PROJECT_SOURCE_DIR}/cmake/pch/programs.cpp)
    target_link_libraries(balanca_${name}_pch PRIVATE Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Sql
      Qt6::SerialPort Qt6::Network Qt6::PrintSupport Qt6::Test)
    target_compile_options(balanca_${name}_pch PRIVATE ${BALANCA_${kind}_OPTIONS})
    target_precompile_headers(balanca_${name}_pch PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch/programs.h)
  endforeach()
endfunction()

# balanca_program_build_options(target TEST|BENCH): a program takes its kind's shared header.
function(balanca_program_build_options target kind)
  string(TOLOWER ${kind} name)
  target_link_libraries(${target} PRIVATE Qt6::Test)
  target_compile_options(${target} PRIVATE ${BALANCA_${kind}_OPTIONS})
  target_precompile_headers(${target} REUSE_FROM balanca_${name}_pch)
endfunction()
