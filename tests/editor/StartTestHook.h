#pragma once

#include "editor/Start.h"

namespace editor {

// The one way tests reach the window's state and its file layer other than through the handlers. It
// lives in the window's namespace because the window names it as its friend.
class StartTestHook {
public:
    // As after loading a template that stores this picture path.
    static void setPicturePath(Start& window, const QString& path) { window.state_.KepUtvonal = path; }
    // As before any template was chosen.
    static void forgetChosenTemplate(Start& window) { window.state_.AktRekord = 0; }
    // The template operations go through `fileSystem` from now on.
    static void useFileSystem(Start& window, model::FileSystem& fileSystem)
    {
        window.templateFileSystem_ = &fileSystem;
    }
};

} // namespace editor
