# Installation as a Linux desktop program (cmake --install) and the .deb
# built from it (cpack). Everything the package holds besides the executable
# is in packaging/.
include(GNUInstallDirs)
set(krivel_pkg ${PROJECT_SOURCE_DIR}/packaging)
set(krivel_pkg_out ${PROJECT_BINARY_DIR}/packaging)

# A stripped install (cpack, cmake --install --strip) also drops the
# compiler's notes, as Debian's own strip does; the rule runs after the
# executable's own install rule in src/.
if(CMAKE_OBJCOPY)
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment --remove-section=.note
                              \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/krivel\"
                      COMMAND_ERROR_IS_FATAL ANY)
    endif()")
endif()

# Desktop entry, AppStream metainfo and the hicolor icons. No copy in
# share/pixmaps: the theme has every size, and one picture is enough.
install(FILES ${krivel_pkg}/krivel.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${krivel_pkg}/krivel.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${krivel_pkg}/krivel-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME krivel.xml)
foreach(size 16 22 24 32 48 64 128 256)
  install(FILES ${krivel_pkg}/icons/krivel-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME krivel.png)
endforeach()
install(FILES ${krivel_pkg}/icons/krivel.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# Manual pages (English in man1, Russian in ru/man1) and the changelog,
# compressed the way Debian wants them: gzip -9, no name or time inside.
set(krivel_gz)
foreach(pair "man/en/krivel.1|man/en/krivel.1.gz" "man/krivel.1|man/ru/krivel.1.gz"
             "changelog|changelog.gz")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 from)
  list(GET pair 1 to)
  get_filename_component(dir ${krivel_pkg_out}/${to} DIRECTORY)
  add_custom_command(OUTPUT ${krivel_pkg_out}/${to}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND gzip -9 -n -c ${krivel_pkg}/${from} > ${krivel_pkg_out}/${to}
    DEPENDS ${krivel_pkg}/${from} VERBATIM)
  list(APPEND krivel_gz ${krivel_pkg_out}/${to})
endforeach()
add_custom_target(krivel_packaging_docs ALL DEPENDS ${krivel_gz})
install(FILES ${krivel_pkg_out}/man/en/krivel.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${krivel_pkg_out}/man/ru/krivel.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/ru/man1)
install(FILES ${krivel_pkg_out}/changelog.gz ${krivel_pkg}/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME krivel)
set(CPACK_PACKAGE_CONTACT "krivel developers <dev@krivel.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "teaching calculator for the strength-of-materials course")
file(READ ${krivel_pkg}/description.txt CPACK_PACKAGE_DESCRIPTION)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from dpkg-shlibdeps; besides them the program needs Qt's
# Russian texts (its dialogs' buttons and a text box's menu) and the fonts its
# windows and sheets are laid out for.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n, fonts-liberation2, fonts-dejavu-core")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
include(CPack)
