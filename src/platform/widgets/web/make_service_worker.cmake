# Writes the site's service worker, FOLDER/service_worker.js, from TEMPLATE: the list of the
# site's files it keeps, and a version drawn from their contents, so that any change to any of
# them is a new worker that replaces the old copy. FILES lists them, relative to FOLDER, separated
# by commas; without it every file of FOLDER but the worker itself. THREADED (true or false) says
# whether the site has a threaded program, which the worker isolates the site for.
# cmake -DFOLDER=... -DTEMPLATE=... -DTHREADED=... [-DFILES=a,b,...] -P make_service_worker.cmake
file(REAL_PATH ${FOLDER} FOLDER)
if(DEFINED FILES)
    string(REPLACE "," ";" files "${FILES}")
else()
    file(GLOB_RECURSE files RELATIVE ${FOLDER} ${FOLDER}/*)
    list(REMOVE_ITEM files service_worker.js)
endif()
list(SORT files)
if(NOT files)
    message(FATAL_ERROR "No files in ${FOLDER} for its service worker to keep")
endif()

set(digests "")
set(MCPI_SITE_FILES "")
foreach(file IN LISTS files)
    file(SHA256 ${FOLDER}/${file} digest)
    string(APPEND digests "${digest} ${file}\n")
    string(APPEND MCPI_SITE_FILES "  ['${file}', '${digest}'],\n")
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING ${version} 0 16 MCPI_SITE_VERSION)
if(THREADED)
    set(MCPI_SITE_ISOLATE true)
else()
    set(MCPI_SITE_ISOLATE false)
endif()
configure_file(${TEMPLATE} ${FOLDER}/service_worker.js @ONLY)
