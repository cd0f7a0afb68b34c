# What a desktop install holds beside the programs (menu entry, icons, AppStream metainfo, man
# pages, bash completion), and the Debian package made of it with CPack: `cpack -G DEB` in the
# build folder, as scripts/package does.

find_program(BRIMVALE_RSVG_CONVERT rsvg-convert)
if(NOT BRIMVALE_RSVG_CONVERT)
  message(FATAL_ERROR "The desktop install needs rsvg-convert (Debian package librsvg2-bin) for its icons")
endif()

install(FILES data/brimvale.desktop DESTINATION share/applications)
install(FILES data/org.dunmarrow.brimvale.metainfo.xml DESTINATION share/metainfo)
install(FILES data/brimvale.svg DESTINATION share/icons/hicolor/scalable/apps)

# Menus and docks pick the size closest to what they draw, so every common size is made from the
# one drawing.
set(icon_outputs)
foreach(size 16 22 24 32 48 64 128 256)
  set(icon ${CMAKE_BINARY_DIR}/icons/${size}x${size}/brimvale.png)
  add_custom_command(
    OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
    COMMAND ${BRIMVALE_RSVG_CONVERT} -w ${size} -h ${size} -o ${icon} ${CMAKE_CURRENT_SOURCE_DIR}/data/brimvale.svg
    DEPENDS data/brimvale.svg
    COMMENT "Drawing the ${size} px icon")
  list(APPEND icon_outputs ${icon})
  install(FILES ${icon} DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()

# The man pages are written from the program's own help, so that every command and option is
# in them as the program has it.
set(man_pages)
foreach(program brimvale brimvale-cli)
  set(page ${CMAKE_BINARY_DIR}/man/${program}.1.gz)
  add_custom_command(
    OUTPUT ${page}
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/scripts/make_man $<TARGET_FILE:brimvale-cli> ${program}
            ${PROJECT_VERSION} ${CMAKE_CURRENT_SOURCE_DIR}/data/man ${page}
    DEPENDS brimvale-cli scripts/make_man data/man/exit_status data/man/files data/man/environment
    COMMENT "Writing the man page ${program}(1)")
  list(APPEND man_pages ${page})
  install(FILES ${page} DESTINATION share/man/man1)
endforeach()

# Debian wants a changelog and a copyright file with every package.
set(changelog ${CMAKE_BINARY_DIR}/doc/changelog.gz)
add_custom_command(
  OUTPUT ${changelog}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/doc
  COMMAND gzip -n -9 -c ${CMAKE_CURRENT_SOURCE_DIR}/data/changelog > ${changelog}
  DEPENDS data/changelog
  COMMENT "Packing the changelog")
add_custom_target(desktop_files ALL DEPENDS ${icon_outputs} ${man_pages} ${changelog})
install(FILES ${changelog} data/copyright DESTINATION share/doc/brimvale)

install(FILES data/brimvale.bash-completion DESTINATION share/bash-completion/completions RENAME brimvale)
install(FILES data/brimvale.bash-completion DESTINATION share/bash-completion/completions RENAME brimvale-cli)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brimvale)
set(CPACK_PACKAGE_VENDOR "Dunmarrow")
set(CPACK_PACKAGE_CONTACT "Brimvale developers <brimvale@dunmarrow.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "addon manager for Operation Flashpoint and Cold War Assault")
# Debian shows the description as it stands, so its lines stay below 80 characters.
set(CPACK_PACKAGE_DESCRIPTION
    "Brimvale looks after the addon folders of Operation Flashpoint, Flashpoint
Resistance and their re-releases: it lists the active and hidden addons, hides
and unhides them, shows what is inside their archives, keeps a comment for
each, saves and applies configurations, installs, copies, renames and deletes
addons, and tells why the game or a mission would miss one. The game runs
under Wine or Proton; Brimvale finds it there.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY brimvale)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's X11 and Wayland plugins are a package of their own, which the libraries only recommend;
# without them the window cannot open.
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)
# Qt's own texts (the Yes and No of a question, the file pickers) in the user's language; the
# window's own translations are built into the program.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://dunmarrow.org/brimvale")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
