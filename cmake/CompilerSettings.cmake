# The DSP must match its reference arithmetic to the bit: never let the compiler
# fuse a multiply and an add, and never relax IEEE semantics.
add_compile_options(-ffp-contract=off -fno-fast-math)

# Warnings are for our own sources; JUCE's modules are compiled into the same
# targets and keep their own warning level.
set(WENDREL_WARNING_FLAGS -Wall -Wextra)

function(wendrel_enable_warnings)
    set_source_files_properties(${ARGN} PROPERTIES COMPILE_OPTIONS "${WENDREL_WARNING_FLAGS}")
endfunction()
