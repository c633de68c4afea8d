#pragma once

#include <array>
#include <string_view>

namespace zorbel {

// The small notice windows that open over the board.
enum class Notice {
    FormGoal,
    FormPoint1,
    FormPoint2,
    Form3,
    Form4,
    Form1st,
    Form2nd,
    Form3rd,
    FormEnd
};

inline constexpr std::array<Notice, 9> allNotices
    = { Notice::FormGoal, Notice::FormPoint1, Notice::FormPoint2, Notice::Form3, Notice::Form4,
          Notice::Form1st, Notice::Form2nd, Notice::Form3rd, Notice::FormEnd };

std::string_view noticeName(Notice notice);

} // namespace zorbel
