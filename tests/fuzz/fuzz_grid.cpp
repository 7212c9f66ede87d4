// Fuzz target for the question-file reader: any bytes must load or be
// refused with std::runtime_error, never crash; whatever counts the file
// states, the reader may allocate only in proportion to the file's size;
// what loads must come back the same from a save and a second load.

#include "questions/CellTable.h"
#include "questions/GridFile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <stdexcept>
#include <vector>

namespace {

// A cell costs its text, its slot in the column and the column's growth:
// well under this per byte of input, whatever the file holds (the course's
// files and their mutations stay below 25).
constexpr std::size_t kBytesPerInputByte = 160;
constexpr std::size_t kFixedBytes = 64 * 1024;

std::atomic<bool> counting{false};
std::atomic<std::size_t> allocated{0};
std::size_t inputSize = 0;

// Stops the run at the allocation that goes over, so that a reader running
// away with its memory fails here rather than exhausting the machine.
void noteAllocation(std::size_t bytes)
{
    if (!counting.load(std::memory_order_relaxed))
        return;
    const std::size_t total = allocated.fetch_add(bytes, std::memory_order_relaxed) + bytes;
    if (total > kBytesPerInputByte * inputSize + kFixedBytes) {
        counting = false;
        std::fprintf(stderr, "%zu input bytes made the question-file reader allocate over %zu bytes\n", inputSize,
                     total);
        std::abort();
    }
}

} // namespace

#if defined(__SANITIZE_ADDRESS__)
#define VORELLE_FUZZ_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VORELLE_FUZZ_ASAN 1
#endif
#endif

#ifdef VORELLE_FUZZ_ASAN
// The sanitizer's allocator sees every allocation, Qt's own mallocs too.
// (Declared here: not every compiler ships the header that declares it.)
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void*, std::size_t),
                                                         void (*onFree)(const volatile void*));
namespace {
void onMalloc(const volatile void*, std::size_t bytes) { noteAllocation(bytes); }
void onFree(const volatile void*) {}
const int hooksInstalled = __sanitizer_install_malloc_and_free_hooks(onMalloc, onFree);
}
#else
// Without the sanitizer, the containers' allocations are counted here (the
// array and no-throw forms call this one).
void* operator new(std::size_t bytes)
{
    noteAllocation(bytes);
    if (void* p = std::malloc(bytes ? bytes : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#endif

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // No copy: the reader sees exactly the fuzzer's bytes and nothing after.
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    CellTable table;
    bool loaded = true;
    allocated = 0;
    inputSize = size;
    counting = true;
    try {
        GridFile::parse(input, table);  // no row limit: the reader alone must stay bounded
    } catch (const std::runtime_error&) {
        loaded = false;
    }
    counting = false;
    if (!loaded)
        return 0;
    if (table.ColCount() < 1 || table.ColCount() > GridFile::MaxColCount || table.RowCount() < 1)
        std::abort();
    // Writing visits every counted cell, so only tables a file could spell
    // out are written back.
    if (qint64(table.ColCount() + 1) * (qint64(table.RowCount()) + 1) > qint64(size) + 64)
        return 0;
    CellTable back;
    GridFile::parse(GridFile::serialize(table), back);
    if (back.ColCount() != table.ColCount() || back.RowCount() != table.RowCount())
        std::abort();
    for (int c = 0; c <= table.ColCount(); ++c)
        for (int r = 0; r <= table.RowCount(); ++r)
            if (back.cell(c, r) != table.cell(c, r))
                std::abort();
    return 0;
}

std::vector<QByteArray> vorelleFuzzSeeds()
{
    std::vector<QByteArray> seeds = {
        // Header, counts, cells with blanks, a long line, lone CR and LF,
        // Ctrl-Z, the high half of Windows-1252, trailer.
        QByteArray("Quendaroth Improved Grid File\r\nDo < NOT > mess with this!!!\r\n2\r\n1\r\n"
                   "a0\r\n  a1  \r\nb0\rb1\nc0\r\n\xE9\x80\x99\r\nyes it is a long file in text format.\r\n"
                   "Tamper with it and lose it!!!\r\n"),
        QByteArray("h\r\nh\r\n 10 columns\r\n\r\n-3\r\n") + QByteArray(300, 'x') + "\r\n\x1A" "after\r\n",
        // The largest counts a file may state, and the cells they leave out.
        QByteArray("h\r\nh\r\n256\r\n128\r\nQ1-1.mid\r\n\r\n\r\nI\r\n"),
    };
    // The course the build generates, where it is.
    const QDir course(QStringLiteral(VORELLE_COURSE_DIR));
    for (const QString& name : course.entryList({QStringLiteral("*.zav")}, QDir::Files, QDir::Name)) {
        QFile f(course.filePath(name));
        if (f.open(QIODevice::ReadOnly))
            seeds.push_back(f.readAll());
    }
    return seeds;
}
