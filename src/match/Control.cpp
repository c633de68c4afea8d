#include "match/Control.h"

#include <array>

namespace zorbel {

namespace {
constexpr std::array<std::string_view, controlCount> names = {
#define ZORBEL_CONTROL_NAME(name) #name,
    ZORBEL_CONTROLS(ZORBEL_CONTROL_NAME)
#undef ZORBEL_CONTROL_NAME
};
} // namespace

std::string_view controlName(Control control)
{
    return names[static_cast<int>(control)];
}

std::optional<Control> controlByName(std::string_view name)
{
    for (int i = 0; i < controlCount; ++i) {
        if (names[i] == name)
            return static_cast<Control>(i);
    }
    return std::nullopt;
}

} // namespace zorbel
