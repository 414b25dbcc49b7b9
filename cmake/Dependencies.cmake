# JUCE comes from Debian's juce-modules-source (7.0.5), installed by scripts/setup.sh.
find_package(JUCE 7.0.5 CONFIG REQUIRED)
find_package(PkgConfig REQUIRED)

# Debian's JUCE links the system audio codecs instead of its bundled copies.
pkg_check_modules(WENDREL_CODECS REQUIRED IMPORTED_TARGET flac vorbis vorbisenc vorbisfile ogg)
