#pragma once

// Whether a standard stream of this process is an interactive terminal (a console window on Windows), so
// that a tool can draw a progress bar there and print plain lines into pipes and files. Standard library
// only (see ProcessList.h).

namespace Platform {

enum class StandardStream
{
    Output,
    Error
};

bool isTerminal(StandardStream stream);

} // namespace Platform
