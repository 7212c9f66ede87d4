#pragma once

#include <functional>
#include <string>

// Runs `body` in a forked child of the test process and returns the text it
// returned, for tests that change what the whole process may do (its user,
// the system calls it may make). The child never returns into the test
// runner: a body that throws, dies or exits yields a text that says so.
std::string runInChild(const std::function<std::string()>& body);
