#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

// Every file the program and its tools write goes through here, so that a
// full disk, a failing device or a crash at any point leaves the previous
// file as it was. The bytes go into a new file beside the target; every call
// is checked (interrupted and short writes are continued), the new file is
// synced to disk, renamed over the target, and the folder is synced so that
// the rename lasts. A failure removes the new file and raises
// std::runtime_error: Cannot create file "<path>". <the system's reason>
namespace CheckedFile {

enum class Durability {
    Synced,    // on disk before it replaces the target
    Unsynced,  // build output, made again after a failed build
};

// Replaces (or creates) path. An existing target keeps its permissions. A
// symbolic link of the target's name is refused, in any folder: score files
// often live in a folder a whole class can write to, where anyone could
// plant a link to another student's files, and the writer cannot tell that
// folder from the user's own. The folder is opened once; the new file is
// created there without following links, its mode set on its descriptor,
// and renamed within that folder. Links on the way to the folder are
// followed.
void replace(const QString& path, const QByteArray& bytes, Durability durability = Durability::Synced);

// As replace, for contents too large to hold at once: `produce` hands the
// bytes over a piece at a time through `write`, and returns false to give
// up. Giving up, an exception from `produce` or a failed step leaves the
// target as it was and no new file behind. Returns false when produce gave
// up; a failure raises as replace does.
using PieceWriter = std::function<void(const QByteArray& piece)>;
bool replaceStreamed(const QString& path, const std::function<bool(const PieceWriter& write)>& produce,
                     Durability durability = Durability::Synced);

// Makes renames in the folder last; false (errno set) when it cannot be
// opened or synced. A file system that cannot sync a folder counts as synced.
bool syncFolder(const QString& folder);

// How many bytes the new file's name adds to the target's, so that names can
// be refused when the new file could not be created beside them.
qsizetype temporaryNameOverhead();

// Test seam. The steps of one write, in order: create the new file, give it
// the target's permissions (only when there is a target), one step for each
// write() call, sync it, close it, rename it, sync the folder (the two syncs
// only when Synced). Step number `at`, counted from 1 over the writes that
// follow injectFault (only over the writes to `path`, as callers name it,
// when one is given), fails with `error`, is cut short (a write), or kills
// the process before it runs.
struct Fault {
    enum class Action { Fail, CutShort, Kill };
    int at = 0;  // 0: no fault, the steps are only counted
    Action action = Action::Fail;
    int error = 0;
    QString path;

    static Fault failing(int at, int error, const QString& path = {}) { return {at, Action::Fail, error, path}; }
    static Fault cuttingShort(int at) { return {at, Action::CutShort, 0, {}}; }
    static Fault killing(int at) { return {at, Action::Kill, 0, {}}; }
};
void injectFault(const Fault& fault);
// Steps counted since the last injectFault.
int stepsTaken();

}
