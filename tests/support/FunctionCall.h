#pragma once

#include "core/Scheduler.h"

#include <functional>

namespace zorbel::testing {

// A call for a scheduler that runs a function when it rings.
class FunctionCall final : public Alarm {
public:
    explicit FunctionCall(std::function<void()> action)
        : m_action(std::move(action))
    {
    }
    void ring() override { m_action(); }

private:
    std::function<void()> m_action;
};

} // namespace zorbel::testing
