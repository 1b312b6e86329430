# Run by the layer checks (see CMakeLists.txt here):
#   cmake -DCOMPILER=... -DFLAGS=<layer>.rsp -DALLOWED=a.cpp -DFORBIDDEN=b.cpp -DEXPECTED=text -P CheckInclude.cmake
# EXPECTED is either a header of src/ that must be missing for the layer, or a text of the
# error that a blocked window header gives.

function(compile source result output)
  execute_process(COMMAND "${COMPILER}" "@${FLAGS}" -fsyntax-only "${source}"
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out)
  set(${result} "${code}" PARENT_SCOPE)
  set(${output} "${out}" PARENT_SCOPE)
endfunction()

compile("${ALLOWED}" code out)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "${ALLOWED} should compile with these include folders, but:\n${out}")
endif()

if(EXPECTED MATCHES "\\.h$")
  # The header is really there: only the layer's include folders keep it out of sight.
  if(NOT EXISTS "${SOURCE_DIR}/src/${EXPECTED}")
    message(FATAL_ERROR "src/${EXPECTED} does not exist: pick a header that does for this check")
  endif()
endif()

compile("${FORBIDDEN}" code out)
if(code EQUAL 0)
  message(FATAL_ERROR "${FORBIDDEN} compiled, but the layer must not see what it includes")
endif()
string(FIND "${out}" "${EXPECTED}" at)
if(at LESS 0 OR (EXPECTED MATCHES "\\.h$" AND NOT out MATCHES "No such file|file not found"))
  message(FATAL_ERROR "${FORBIDDEN} failed, but not because '${EXPECTED}' is out of sight:\n${out}")
endif()
message(STATUS "${FORBIDDEN}: refused as it should be")
