/*
 * Lists every control kind the window tests build, each as a name plus a factory that makes the
 * control inside a given container. The helper kind<T> copies any extra constructor arguments into
 * the factory. The list is built once, on the first call, and the same vector is returned by
 * reference from then on.
 */
#include "tests/toolkit/ControlKinds.h"

#include "toolkit/controls/Buttons.h"
#include "toolkit/controls/ComboBox.h"
#include "toolkit/controls/Frame.h"
#include "toolkit/controls/Image.h"
#include "toolkit/controls/Label.h"
#include "toolkit/controls/TextBox.h"

namespace toolkittest {

namespace {
// The arguments are captured by copy, so each make call constructs a fresh T with them; for
// example, TextBox gets Lines::Single.
template <typename T, typename... Args>
ControlKind kind(std::string name, Args... args)
{
    return {std::move(name), [args...](QWidget* container) -> std::unique_ptr<toolkit::Control> {
                return std::make_unique<T>(container, args...);
            }};
}
} // namespace

const std::vector<ControlKind>& allControlKinds()
{
    // A function-local static is built once, on the first call; later calls return that same
    // vector.
    static const std::vector<ControlKind> kinds = {
        kind<toolkit::Label>("Label"),
        kind<toolkit::TextBox>("TextBox", toolkit::TextBox::Lines::Single),
        kind<toolkit::TextBox>("MultiLineTextBox", toolkit::TextBox::Lines::Multi),
        kind<toolkit::ComboBox>("ComboBox"),
        kind<toolkit::CommandButton>("CommandButton"),
        kind<toolkit::OptionButton>("OptionButton"),
        kind<toolkit::CheckBox>("CheckBox"),
        kind<toolkit::Frame>("Frame"),
        kind<toolkit::Image>("Image"),
    };
    return kinds;
}

} // namespace toolkittest
