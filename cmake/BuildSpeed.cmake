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
# options come after the definitions on the command line).
set(BALANCA_PROGRAM_OPTIONS $<$<CONFIG:RelWithDebInfo,Debug>:-g1> -UQT_TESTCASE_SOURCEDIR -UQT_TESTCASE_BUILDDIR)

# The programs' precompiled header lives on a target of its own so that every program reuses
# one copy (GCC accepts it as long as the options match, hence the same debug level here).
function(balanca_add_programs_pch)
  add_library(balanca_programs_pch OBJECT ${PROJECT_SOURCE_DIR}/cmake/pch/programs.cpp)
  target_link_libraries(balanca_programs_pch PRIVATE Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Sql
    Qt6::SerialPort Qt6::Network Qt6::PrintSupport Qt6::Test)
  target_compile_options(balanca_programs_pch PRIVATE ${BALANCA_PROGRAM_OPTIONS})
  target_precompile_headers(balanca_programs_pch PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch/programs.h)
endfunction()

# balanca_program_build_options(target): a test or benchmark program takes the shared header.
function(balanca_program_build_options target)
  target_link_libraries(${target} PRIVATE Qt6::Test)
  target_compile_options(${target} PRIVATE ${BALANCA_PROGRAM_OPTIONS})
  target_precompile_headers(${target} REUSE_FROM balanca_programs_pch)
endfunction()
