// The local clock, behind an interface so that tests can set the time.
#pragma once

#include <ctime>

class IClock {
public:
    virtual ~IClock() = default;
    /// The local date and time now.
    virtual std::tm Now() const = 0;
};

/// The system's local clock.
class TSystemClock : public IClock {
public:
    std::tm Now() const override;
};
