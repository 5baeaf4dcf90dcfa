# cmake -DSITE=DIR -P sitefiles.cmake: writes DIR/files.json, every file of
# the page under DIR (the help's pages included), for the service worker to
# keep at the first visit.
file(GLOB_RECURSE files RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM files files.json)
list(SORT files)
set(json "[\"./\"")
foreach(f ${files})
  string(APPEND json ",\n \"${f}\"")
endforeach()
string(APPEND json "]\n")
file(WRITE ${SITE}/files.json.new "${json}")
file(COPY_FILE ${SITE}/files.json.new ${SITE}/files.json ONLY_IF_DIFFERENT)
file(REMOVE ${SITE}/files.json.new)
