#pragma once

namespace quorvex::test {

/// Gives the application a dark palette for as long as it lives.
class DarkAppearance {
public:
    DarkAppearance();
    ~DarkAppearance();
    DarkAppearance(const DarkAppearance&) = delete;
    DarkAppearance& operator=(const DarkAppearance&) = delete;
};

} // namespace quorvex::test
