# `cmake --install build`. The game finds its content by its own place, so the installed tree can be moved.

install(TARGETS hauntdash hauntdash-server RUNTIME DESTINATION bin)
foreach(folder fonts images particles sound strings)
  install(DIRECTORY "${HAUNTDASH_BAKED_DIR}/${folder}" DESTINATION share/hauntdash)
endforeach()
install(FILES "${HAUNTDASH_BAKED_DIR}/images/native/icon.png" DESTINATION share/pixmaps RENAME hauntdash.png)
install(FILES content/hauntdash.desktop DESTINATION share/applications)
install(FILES README.md DESTINATION share/doc/hauntdash)
install(DIRECTORY docs DESTINATION share/doc/hauntdash)
