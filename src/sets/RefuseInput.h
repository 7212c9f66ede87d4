#pragma once

#include <QString>
#include <stdexcept>

// How the parts of the set generator refuse what a teacher asked for: the
// command prints the message and exits with its usage code.
[[noreturn]] inline void refuseInput(const QString& message)
{
    throw std::invalid_argument(message.toStdString());
}
