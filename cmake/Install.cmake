# What `cmake --install` puts on the system: the program (app/CMakeLists.txt) and its modules in its private
# library folder (modules/CMakeLists.txt), its desktop entry, icons, AppStream metainfo, manual page, and the
# copyright and changelog a package carries. Nothing else of the build is installed: no other libraries,
# tests or benchmarks.
set(app_id org.brevaro.Brevaro)
set(assets ${PROJECT_SOURCE_DIR}/assets)
set(generated ${PROJECT_BINARY_DIR}/install)

install(FILES ${assets}/${app_id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

foreach(size 16 22 24 32 48 64 128 256)
  install(FILES ${assets}/icons/${app_id}-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${app_id}.png)
endforeach()
install(FILES ${assets}/icons/${app_id}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

configure_file(${assets}/${app_id}.metainfo.xml.in ${generated}/${app_id}.metainfo.xml @ONLY)
install(FILES ${generated}/${app_id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The manual page and the changelog are installed compressed, without a time stamp in the gzip
# header, so that the same sources give the same files.
configure_file(${assets}/brevaro.1.in ${generated}/brevaro.1 @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in ${generated}/changelog @ONLY)
foreach(document brevaro.1 changelog)
  add_custom_command(OUTPUT ${generated}/${document}.gz
                     COMMAND gzip -9nkf ${generated}/${document}
                     DEPENDS ${generated}/${document}
                     COMMENT "Compressing ${document}")
endforeach()
add_custom_target(brevaro_documents ALL DEPENDS ${generated}/brevaro.1.gz ${generated}/changelog.gz)
install(FILES ${generated}/brevaro.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${generated}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/brevaro)

# The user guide, its pictures (made by the guide's test from the real window) and the pages it links to,
# where F1 and "Súgó" open it.
set(user_guide felhasznaloi-utmutato.html kitoltes-tablazatbol.md mezobeallitasok.md
    utmutato-foablak.png utmutato-papir.png utmutato-nyomtatasi-kep.png)
list(TRANSFORM user_guide PREPEND ${PROJECT_SOURCE_DIR}/docs/)
install(FILES ${user_guide} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/brevaro)
