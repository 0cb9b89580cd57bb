# Each library sees only its own headers and those of the libraries it links: "model/X.h" resolves
# through a folder of the build tree that holds a single link, named model, to the model's source
# folder. A layer that includes what it does not link (the toolkit including the model) then fails to
# compile instead of quietly depending on it.

# The include root of a source folder of the project, made in the build tree; its path goes to `out`.
function(brevaro_root_of folder out)
  set(root ${PROJECT_BINARY_DIR}/include/${folder})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  set(${out} ${root} PARENT_SCOPE)
endfunction()

# The library's own headers, for it and for whatever links it.
function(brevaro_include_root target folder)
  brevaro_root_of(${folder} root)
  target_include_directories(${target} PUBLIC ${root})
endfunction()
