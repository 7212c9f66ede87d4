// A libFuzzer stand-in for plain builds: mutates the target's seeds with a
// fixed random seed for a bounded number of runs, so that every run of the
// test suite covers the same inputs and ends in seconds. An input that takes
// longer than kSecondsPerInput stops the run, as libFuzzer's timeout does.

#include <QByteArray>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
std::vector<QByteArray> vorelleFuzzSeeds();

namespace {

constexpr unsigned kSecondsPerInput = 20;

extern "C" void onTimeout(int)
{
    static const char text[] = "fuzz: one input ran longer than the time allowed\n";
    (void)!::write(2, text, sizeof text - 1);
    std::abort();
}

// A number written in ASCII, replaced by one at an edge: counts, sizes and
// parameters in text formats.
void replaceAsciiNumber(QByteArray& b, std::mt19937& rng)
{
    static const char* const edges[] = {"0", "-1", "1", "9", "10", "127", "128", "129", "255", "256", "257",
                                        "32767", "65535", "65536", "1000000", "2147483647", "-2147483648",
                                        "2147483648", "4294967296", "99999999999999999999"};
    const qsizetype start = b.isEmpty() ? 0 : qsizetype(rng() % unsigned(b.size()));
    qsizetype at = start;
    while (at < b.size() && !(b[at] >= '0' && b[at] <= '9'))
        ++at;
    if (at == b.size())
        return;
    qsizetype end = at;
    while (end < b.size() && b[end] >= '0' && b[end] <= '9')
        ++end;
    b.replace(at, end - at, edges[rng() % (sizeof edges / sizeof *edges)]);
}

void mutate(QByteArray& b, std::mt19937& rng, const std::vector<QByteArray>& seeds)
{
    auto pick = [&](int n) { return n <= 0 ? 0 : int(rng() % unsigned(n)); };
    const int steps = 1 + pick(4);
    for (int s = 0; s < steps; ++s) {
        switch (pick(10)) {
        case 0:  // flip a bit
            if (!b.isEmpty())
                b[pick(int(b.size()))] ^= char(1 << pick(8));
            break;
        case 1:  // a random byte
            if (!b.isEmpty())
                b[pick(int(b.size()))] = char(rng());
            break;
        case 2:  // an interesting byte: lengths, statuses, continuation bits
            if (!b.isEmpty()) {
                static const char hot[] = {0x00, 0x7F, char(0x80), char(0xFF), char(0xF0), char(0xF7), 0x2F, 0x51};
                b[pick(int(b.size()))] = hot[pick(int(sizeof hot))];
            }
            break;
        case 3:  // insert bytes
            b.insert(pick(int(b.size()) + 1), QByteArray(1 + pick(8), char(rng())));
            break;
        case 4:  // delete bytes
            if (!b.isEmpty()) {
                const int at = pick(int(b.size()));
                b.remove(at, 1 + pick(std::min<int>(8, int(b.size()) - at)));
            }
            break;
        case 5:  // truncate
            b.truncate(pick(int(b.size()) + 1));
            break;
        case 6:  // a 32-bit big-endian number somewhere (chunk lengths)
            if (b.size() >= 4) {
                const int at = pick(int(b.size()) - 3);
                const std::uint32_t v = pick(2) ? std::uint32_t(rng()) : std::uint32_t(pick(64));
                for (int i = 0; i < 4; ++i)
                    b[at + i] = char(v >> (24 - 8 * i));
            }
            break;
        case 7:  // copy a slice of this or another seed in
        {
            const QByteArray& from = pick(2) ? b : seeds[std::size_t(pick(int(seeds.size())))];
            if (!from.isEmpty()) {
                const int at = pick(int(from.size()));
                const QByteArray slice = from.mid(at, 1 + pick(32));
                b.insert(pick(int(b.size()) + 1), slice);
            }
            break;
        }
        case 8:  // a number in ASCII set to an edge value
            replaceAsciiNumber(b, rng);
            break;
        default:  // duplicate the tail
            if (!b.isEmpty())
                b += b.mid(pick(int(b.size())));
            break;
        }
        if (b.size() > 1 << 16)
            b.truncate(1 << 16);
    }
}

} // namespace

int main(int argc, char** argv)
{
    const long runs = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 20000;
    const std::vector<QByteArray> seeds = vorelleFuzzSeeds();
    if (seeds.empty()) {
        std::fprintf(stderr, "no seeds\n");
        return 1;
    }
    std::signal(SIGALRM, onTimeout);
    std::mt19937 rng(20240611u);
    for (const QByteArray& s : seeds) {
        ::alarm(kSecondsPerInput);
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(s.constData()), std::size_t(s.size()));
    }
    for (long i = 0; i < runs; ++i) {
        QByteArray input = seeds[rng() % seeds.size()];
        mutate(input, rng, seeds);
        // An exactly sized copy, so that a read past the end is a read past
        // the allocation for the sanitizer.
        std::vector<std::uint8_t> exact(input.begin(), input.end());
        ::alarm(kSecondsPerInput);
        LLVMFuzzerTestOneInput(exact.data(), exact.size());
    }
    ::alarm(0);
    std::printf("%ld mutated inputs from %zu seeds\n", runs, seeds.size());
    return 0;
}
