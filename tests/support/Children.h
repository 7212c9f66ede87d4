#pragma once

#include <functional>
#include <vector>

// Runs work(i) for i = 0 .. count-1, each in a child process of its own,
// all at once, and returns their exit statuses (work's result, or -1 for a
// child that did not exit by itself). Programs that change one file at the
// same time are separate processes: this is how tests make them.
std::vector<int> runInChildren(int count, const std::function<int(int)>& work);
