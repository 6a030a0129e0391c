# The browser build (Emscripten): the same game, one page. Included by the top CMakeLists.txt
# before any target, so every file of ours is compiled the same way.

# The engine contains failures by catching them: exceptions must work (WebAssembly's own).
add_compile_options(-fwasm-exceptions)
# Its coroutines are the experimental ones (engine/compat/Std.h); that is known and fine.
add_compile_options(-Wno-deprecated-experimental-coroutine)
add_link_options(-fwasm-exceptions)

# The web libraries' headers are on every target's path, as /usr/include is on the desktop's
# (the game's layers precompile the JSON reader without linking it).
set(ZAMPIRA_WEB_PREFIX "" CACHE PATH "Where scripts/install-web-deps.sh installed the web libraries")
if(ZAMPIRA_WEB_PREFIX)
  include_directories(SYSTEM ${ZAMPIRA_WEB_PREFIX}/include)
endif()

# The page runs on the browser's one thread: without -pthread it needs no shared memory, which
# a plain web server (or a phone opening it over the local network) could not allow.
add_library(Threads::Threads INTERFACE IMPORTED)

# build-web/zampira.html with zampira.js, zampira.wasm and zampira.data (the content folder,
# mounted where the game looks for it).
function(zampira_web_page target)
  set(web ${CMAKE_SOURCE_DIR}/app/web)
  set_target_properties(${target} PROPERTIES SUFFIX ".html" RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
  target_sources(${target} PRIVATE ${web}/PageProbe.cpp)
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/app)
  target_link_options(${target} PRIVATE
    "SHELL:--shell-file ${web}/shell.html"
    "SHELL:--pre-js ${web}/storage.js"
    "SHELL:--js-library ${web}/zampira_library.js"
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content@${ZAMPIRA_CONTENT_DIR}"
    -lidbfs.js
    -sENVIRONMENT=web
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=67108864
    -sMINIFY_HTML=0
    -sEXPORTED_RUNTIME_METHODS=FS,ccall)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS
    ${web}/shell.html ${web}/storage.js ${web}/zampira_library.js)
endfunction()
