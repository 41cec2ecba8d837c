# The program finds its content relative to itself, so bin/ and share/ are fixed and the prefix is free.
install(TARGETS zun-cricket RUNTIME DESTINATION bin)
install(DIRECTORY ${ZUN_CONTENT_DIR}/assets DESTINATION share/zun-cricket)
install(FILES ${ZUN_CONTENT_DIR}/descriptions.json DESTINATION share/zun-cricket)
install(FILES ${ZUN_CONTENT_DIR}/assets/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME zun-cricket.png)

# The entry names the program by its full path, which is known only when installing.
install(CODE "configure_file(\"${PROJECT_SOURCE_DIR}/packaging/zun-cricket.desktop.in\"
                             \"${PROJECT_BINARY_DIR}/zun-cricket.desktop\" @ONLY)")
install(FILES ${PROJECT_BINARY_DIR}/zun-cricket.desktop DESTINATION share/applications)

# The content is rendered with these packages, so their notices go along with it.
install(FILES NOTICES.md DESTINATION share/doc/zun-cricket)
foreach(package fonts-mplus musescore-general-soundfont-small flite)
    install(FILES /usr/share/doc/${package}/copyright DESTINATION share/doc/zun-cricket/notices RENAME ${package}.txt)
endforeach()
