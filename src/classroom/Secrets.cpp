/*
 * Makes random logins and passwords by turning bytes from the kernel into characters of an
 * alphabet. login() and password() both go through randomText(), which refills its buffer with
 * fill() until the text is long enough; a failed read gives none, not a shorter text.
 */
#include "classroom/Secrets.h"

#include <cerrno>
#include <cstring>
#include <sys/random.h>

namespace {

bool fill(unsigned char* buffer, size_t size)
{
    // getrandom may return fewer bytes than asked or be interrupted by a signal, so the loop goes
    // on from where it stopped.
    size_t done = 0;
    while (done < size) {
        const ssize_t got = getrandom(buffer + done, size - done, 0);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += size_t(got);
    }
    return true;
}

} // namespace

std::optional<QByteArray> Secrets::randomText(const char* alphabet, int length)
{
    const size_t n = std::strlen(alphabet);
    // An empty alphabet would divide by zero below, and one above 256 would make the limit 0 and
    // the loop endless.
    if (n == 0 || n > 256 || length < 0)
        return std::nullopt;
    // The largest multiple of n below 256: bytes from there on are drawn again.
    const unsigned limit = unsigned(256 / n * n);
    QByteArray out;
    out.reserve(length);
    unsigned char buffer[64];
    while (out.size() < length) {
        if (!fill(buffer, sizeof buffer))
            return std::nullopt;
        // With the 56 password characters the limit is 224: byte 223 gives index 55, while 224 to
        // 255 are dropped, since they would favour the first 32 characters.
        for (unsigned char b : buffer) {
            if (b < limit && out.size() < length)
                out.append(alphabet[b % n]);
        }
    }
    return out;
}

std::optional<QByteArray> Secrets::login(char kind)
{
    auto tail = randomText(kLoginAlphabet, kLoginRandomLength);
    if (!tail)
        return std::nullopt;
    return QByteArray(1, kind) + *tail;
}

std::optional<QByteArray> Secrets::password()
{
    return randomText(kPasswordAlphabet, kPasswordLength);
}
