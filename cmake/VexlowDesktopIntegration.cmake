# The launcher, the icon in the hicolor theme, the AppStream metadata and the manual page.
set(VEXLOW_APP_ID "uk.co.orvane.Vexlow")
set(VEXLOW_LINUX_DIR "${CMAKE_SOURCE_DIR}/packaging/linux")

install(FILES "${VEXLOW_LINUX_DIR}/${VEXLOW_APP_ID}.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
configure_file("${VEXLOW_LINUX_DIR}/${VEXLOW_APP_ID}.metainfo.xml"
               "${CMAKE_BINARY_DIR}/packaging/${VEXLOW_APP_ID}.metainfo.xml" @ONLY)
install(FILES "${CMAKE_BINARY_DIR}/packaging/${VEXLOW_APP_ID}.metainfo.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(FILES "${VEXLOW_LINUX_DIR}/icons/scalable/${VEXLOW_APP_ID}.svg"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
foreach(size 16 32 48 64 128 256)
  install(FILES "${VEXLOW_LINUX_DIR}/icons/${size}x${size}/${VEXLOW_APP_ID}.png"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps")
endforeach()
install(FILES "${VEXLOW_LINUX_DIR}/vexlow-cli.1" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
