#pragma once

#include <string>

namespace zorbel {

// Today's date as the game writes it into its records.
class DateSource {
public:
    virtual ~DateSource() = default;
    virtual std::string today() const = 0;
};

// A date that never changes, for tests and scripts.
class FixedDate final : public DateSource {
public:
    explicit FixedDate(std::string text)
        : m_text(std::move(text))
    {
    }
    std::string today() const override { return m_text; }

private:
    std::string m_text;
};

} // namespace zorbel
