#pragma once

#include <QString>

// A test that fills a real file system runs twice. The first run starts the
// test executable again under scripts/with-small-fs.sh, filtered to the one
// test, and reports that run's result; the second run, inside the mount
// namespace, does the work on a small tmpfs that holds its scratch folders.
namespace SmallFileSystem {

// The tmpfs when this run is the one inside, else empty.
QString mountPoint();

// From the first run: runs the current test inside and reports its result.
// Where nothing can be mounted the test skips with the reason, except under
// CI=true, where that is a failure.
void runCurrentTestInside(const QString& size);

// Writes a file into the folder until the file system has no byte left.
void fill(const QString& folder);

}
