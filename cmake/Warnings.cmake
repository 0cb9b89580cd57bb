# Warnings are errors in every target of the project. Qt's headers come in as system headers.
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
                    -Woverloaded-virtual -Wconversion -Wsign-conversion -Wformat=2 -Werror)
# Deprecated Qt APIs are not used.
add_compile_definitions(QT_DISABLE_DEPRECATED_UP_TO=0x060400)
