#pragma once

#include <ctime>
#include <string>

namespace zorbel {

// Today's date as the game writes it into its records.
class DateSource {
public:
    virtual ~DateSource() = default;
    virtual std::string today() const = 0;
    // The local date and time as a file name may hold them, "2026-12-14 06-09-09": names made
    // from it sort in the order they were made.
    virtual std::string fileStamp() const
    {
        const std::time_t now = std::time(nullptr);
        std::tm local {};
        localtime_r(&now, &local);
        char text[32];
        std::strftime(text, sizeof text, "%Y-%m-%d %H-%M-%S", &local);
        return text;
    }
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
