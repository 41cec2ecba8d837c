#pragma once

namespace host {

/// Silences the standard error stream for as long as it lives.
/// System libraries complain there about each display and sound card that they probe in vain.
class QuietErrors {
public:
    QuietErrors();
    QuietErrors(const QuietErrors&) = delete;
    QuietErrors& operator=(const QuietErrors&) = delete;
    ~QuietErrors();

private:
    int _original;
};

} // namespace host
