# `cmake --install build/release --prefix DIR` gives a game that runs from DIR/bin/brindlemoor: it
# finds its baked assets in DIR/share/brindlemoor/assets (see src/engine/assets/AssetFolder.h).
include(GNUInstallDirs)

if(TARGET brindlemoor)
    install(TARGETS brindlemoor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
# The baker's own manifest stays behind.
install(DIRECTORY ${BRINDLEMOOR_ASSET_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/brindlemoor/assets
        PATTERN ".bake-manifest.json" EXCLUDE)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/brindlemoor.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${BRINDLEMOOR_ASSET_DIR}/Images/UI/app_icon.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps RENAME brindlemoor.png)
# The fonts' licences are baked beside the fonts; the music was rendered with a sound font whose
# licence travels with the game too.
install(FILES ${BRINDLEMOOR_ASSET_DIR}/Fonts/fonts-vollkorn.copyright ${BRINDLEMOOR_ASSET_DIR}/Fonts/fonts-sil-andika.copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
find_file(BRINDLEMOOR_SOUNDFONT_NOTICE copyright PATHS /usr/share/doc/fluidr3mono-gm-soundfont NO_DEFAULT_PATH)
if(BRINDLEMOOR_SOUNDFONT_NOTICE)
    install(FILES ${BRINDLEMOOR_SOUNDFONT_NOTICE} DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME fluidr3mono-gm-soundfont.copyright)
endif()
install(FILES ${CMAKE_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
