#pragma once

#include "editor/PaperAndPicture.h"
#include "editor/PrintCommands.h"
#include "editor/Start.h"
#include "editor/TemplateStore.h"

namespace editor {

// The one way tests reach the window's state and its file layer other than through the handlers. It
// lives in the window's namespace because the saved-templates part names it as its friend.
class StartTestHook {
public:
    // As after loading a template that stores this picture path.
    static void setPicturePath(Start& window, const QString& path) { window.paper().setPicturePath(path); }
    // As before any template was chosen.
    static void forgetChosenTemplate(Start& window) { window.templates().state_.AktRekord = 0; }
    // The template operations go through `fileSystem` from now on.
    static void useFileSystem(Start& window, model::FileSystem& fileSystem)
    {
        window.templates().templateFileSystem_ = &fileSystem;
    }
    // The tables "Kitöltés táblázatból..." reads go through `fileSystem` from now on.
    static void useTableFileSystem(Start& window, model::FileSystem& fileSystem)
    {
        window.printing().tableFileSystem_ = &fileSystem;
    }
};

} // namespace editor
