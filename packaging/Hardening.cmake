# Debian's hardening for the program that is shipped: fortified libc calls,
# the stack protector, relocations made read-only and resolved at start
# (relro, bindnow) and a position-independent executable. The flags come from
# dpkg-buildflags where it exists, so they follow the distribution; elsewhere
# the same set is written out. Only the hardening flags are taken: the
# optimisation level and the debug information stay those of the build type.
include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

find_program(KRIVEL_DPKG_BUILDFLAGS dpkg-buildflags)
mark_as_advanced(KRIVEL_DPKG_BUILDFLAGS)
if(KRIVEL_DPKG_BUILDFLAGS)
  set(krivel_hardening_flags)
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
              ${KRIVEL_DPKG_BUILDFLAGS} --get ${kind}
      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(FILTER flags EXCLUDE REGEX "^-O|^-g|^-ffile-prefix-map=|^-fdebug-prefix-map=")
    set(krivel_hardening_${kind} ${flags})
  endforeach()
else()
  set(krivel_hardening_CPPFLAGS -D_FORTIFY_SOURCE=2)
  set(krivel_hardening_CXXFLAGS -fstack-protector-strong -Wformat -Werror=format-security)
  set(krivel_hardening_LDFLAGS -Wl,-z,relro -Wl,-z,now)
endif()
add_compile_options(${krivel_hardening_CPPFLAGS} ${krivel_hardening_CXXFLAGS})
add_link_options(${krivel_hardening_LDFLAGS})
message(STATUS "Hardening: ${krivel_hardening_CPPFLAGS} ${krivel_hardening_CXXFLAGS} ${krivel_hardening_LDFLAGS}")
