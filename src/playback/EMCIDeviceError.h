#pragma once

#include <stdexcept>

// The media player's error: its text is what the error box shows.
class EMCIDeviceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
