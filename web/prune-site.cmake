# Removes from the folder SITE every file whose path in it is not a line of the file FILES, and
# the folders that leaves empty.
#   cmake -DSITE=folder -DFILES=list.txt -P prune-site.cmake
cmake_minimum_required(VERSION 3.25)
file(STRINGS ${FILES} kept)
file(GLOB_RECURSE present RELATIVE ${SITE} ${SITE}/*)
foreach(file ${present})
  if(NOT file IN_LIST kept)
    message(STATUS "site: removing ${file}, which the build no longer makes")
    file(REMOVE ${SITE}/${file})
  endif()
endforeach()
file(GLOB_RECURSE folders LIST_DIRECTORIES true RELATIVE ${SITE} ${SITE}/*)
list(SORT folders ORDER DESCENDING) # the deepest first
foreach(folder ${folders})
  if(IS_DIRECTORY ${SITE}/${folder})
    file(GLOB inside ${SITE}/${folder}/*)
    if(NOT inside)
      file(REMOVE_RECURSE ${SITE}/${folder}) # empty
    endif()
  endif()
endforeach()
