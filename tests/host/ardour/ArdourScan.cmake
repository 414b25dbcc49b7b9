# Runs ardour's headless VST3 scanner on the built bundle and checks what it reports,
# as ardour would list the plug-in. Called by CTest:
#   cmake -DSCANNER=<ardour-vst3-scanner> -DBUNDLE=<Wendrel.vst3> -DWORK_DIR=<scratch folder> -P ArdourScan.cmake

if(NOT EXISTS "${SCANNER}")
    message(FATAL_ERROR "ardour-vst3-scanner not found (${SCANNER}); scripts/setup.sh installs the ardour package")
endif()

# The scanner writes its cache under XDG_CACHE_HOME; keep it out of the user's.
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
get_filename_component(scannerDir "${SCANNER}" DIRECTORY)

execute_process(
    COMMAND ${CMAKE_COMMAND} -E env "LD_LIBRARY_PATH=${scannerDir}" "XDG_CACHE_HOME=${WORK_DIR}" "HOME=${WORK_DIR}"
            "${SCANNER}" --verbose --force "${BUNDLE}"
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors
    TIMEOUT 120)

message("${output}${errors}")

set(failures "")

if(NOT result EQUAL 0)
    list(APPEND failures "scanner exited with ${result}")
endif()

# What the scanner prints while it reads the factory and the component.
set(expectedLines
    "FactoryInfo: 'Tremmik' 'https://www.tremmik.com' 'support@tremmik.com'"
    "Class count: 2"
    "Class: 0 'Wendrel' 'Audio Module Class'"
    "media: kEvent dir: kInput type: kMain n_busses: 0"
    "media: kEvent dir: kOutput type: kMain n_busses: 0"
    "Found Plugin: Wendrel")

foreach(line IN LISTS expectedLines)
    string(FIND "${output}" "${line}" at)
    if(at EQUAL -1)
        list(APPEND failures "missing output: ${line}")
    endif()
endforeach()

# What it stores for ardour's plug-in list.
file(GLOB_RECURSE caches "${WORK_DIR}/*.v3i")
list(LENGTH caches numCaches)

if(NOT numCaches EQUAL 1)
    list(APPEND failures "expected one cache file, found ${numCaches}")
else()
    file(READ "${caches}" cache)

    set(expectedAttributes
        "uid=ABCDEF019182FAEB54726D6B576E726C"
        "name=Wendrel"
        "vendor=Tremmik"
        "category=Fx"
        "version=1.3.0"
        "sdk-version=VST 3.7.2"
        "url=https://www.tremmik.com"
        "email=support@tremmik.com"
        "n_inputs=2"
        "n_outputs=2"
        "n_aux_inputs=0"
        "n_aux_outputs=0"
        "n_midi_inputs=0"
        "n_midi_outputs=0")

    string(REGEX MATCHALL "<VST3Info " infos "${cache}")
    list(LENGTH infos numInfos)
    if(NOT numInfos EQUAL 1)
        list(APPEND failures "expected one VST3Info entry, found ${numInfos}")
    endif()

    foreach(pair IN LISTS expectedAttributes)
        string(FIND "${pair}" "=" split)
        string(SUBSTRING "${pair}" 0 ${split} name)
        math(EXPR valueStart "${split} + 1")
        string(SUBSTRING "${pair}" ${valueStart} -1 value)
        string(FIND "${cache}" " ${name}=\"${value}\"" at)
        if(at EQUAL -1)
            list(APPEND failures "cache lacks ${name}=\"${value}\"")
        endif()
    endforeach()
endif()

if(failures)
    list(JOIN failures "\n  " report)
    message(FATAL_ERROR "ardour's scanner disagrees:\n  ${report}")
endif()

message("ardour-vst3-scanner: all checks passed")
