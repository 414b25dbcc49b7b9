# Sanitizer builds: -DWENDREL_SANITIZER=address (AddressSanitizer with
# UndefinedBehaviorSanitizer) or -DWENDREL_SANITIZER=thread (ThreadSanitizer).
# The flags go on every target, JUCE's modules and the VST3 module included, so a
# host test that loads the bundle runs instrumented code on both sides.
set(WENDREL_SANITIZER "" CACHE STRING "Sanitizer build: empty, address or thread")
set_property(CACHE WENDREL_SANITIZER PROPERTY STRINGS "" address thread)

if(WENDREL_SANITIZER STREQUAL "address")
    # float-cast-overflow is not part of -fsanitize=undefined, yet a NaN or huge
    # tempo reaching a float-to-int conversion is exactly the fault to catch.
    set(WENDREL_SANITIZER_FLAGS
        -fsanitize=address,undefined,float-cast-overflow
        -fno-sanitize-recover=all)
elseif(WENDREL_SANITIZER STREQUAL "thread")
    set(WENDREL_SANITIZER_FLAGS -fsanitize=thread)
elseif(NOT WENDREL_SANITIZER STREQUAL "")
    message(FATAL_ERROR "WENDREL_SANITIZER must be empty, address or thread, not '${WENDREL_SANITIZER}'")
endif()

# -O1 keeps the instrumented builds quick to compile and run; it holds with
# RelWithDebInfo, for which JUCE adds no optimisation flag of its own.
if(WENDREL_SANITIZER_FLAGS)
    add_compile_options(${WENDREL_SANITIZER_FLAGS} -fno-omit-frame-pointer -g -O1)
    add_link_options(${WENDREL_SANITIZER_FLAGS})
endif()
