#pragma once

#include "toolkit/controls/Control.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace toolkittest {

// One kind of control the program places on its windows, made inside a container.
struct ControlKind {
    std::string name;
    std::function<std::unique_ptr<toolkit::Control>(QWidget*)> make;
};

// Every kind: label, one- and multi-line text box, drop-down list, command button, option button,
// check box, frame and picture.
const std::vector<ControlKind>& allControlKinds();

} // namespace toolkittest
