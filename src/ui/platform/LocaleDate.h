#pragma once

#include "core/DateSource.h"

namespace zorbel {

// Today in the system's short date format.
class LocaleDate final : public DateSource {
public:
    std::string today() const override;
};

} // namespace zorbel
