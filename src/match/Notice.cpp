#include "match/Notice.h"

namespace zorbel {

std::string_view noticeName(Notice notice)
{
    constexpr std::array<std::string_view, allNotices.size()> names = { "FormGoal", "FormPoint1",
        "FormPoint2", "Form3", "Form4", "Form1st", "Form2nd", "Form3rd", "FormEnd" };
    return names[static_cast<int>(notice)];
}

} // namespace zorbel
