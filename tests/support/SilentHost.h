// A conversion host that shows nothing and never stops a conversion, for
// tests that look only at what a conversion writes.
#pragma once

#include "engine/ConvertHost.h"

#include <cstdint>

class TSilentHost : public IConvertHost {
public:
    void ShowProgress(std::int64_t, std::int64_t) override {}
    void ProcessPendingEvents() override {}
};
