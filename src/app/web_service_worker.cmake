# Writes sw.js from its template, named after this build's files so that a new build replaces
# every cached file at once. Run with -DWEB_DIR=... -DTEMPLATE=... after each link.
set(contents "")
foreach(file glissade.js glissade.wasm glissade.data index.html glissade-page.js)
    file(SHA256 ${WEB_DIR}/${file} hash)
    string(APPEND contents ${hash})
endforeach()
string(SHA256 GLISSADE_WEB_BUILD_ID "${contents}")
string(SUBSTRING ${GLISSADE_WEB_BUILD_ID} 0 16 GLISSADE_WEB_BUILD_ID)
configure_file(${TEMPLATE} ${WEB_DIR}/sw.js @ONLY)
