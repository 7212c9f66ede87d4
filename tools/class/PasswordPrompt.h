#pragma once

#include <QByteArray>

// Asks for a password on the controlling terminal with the echo off, as
// psql does; empty when there is no terminal.
namespace PasswordPrompt {

QByteArray ask(const char* prompt);

}
