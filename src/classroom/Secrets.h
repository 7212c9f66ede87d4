#pragma once

#include <QByteArray>

#include <optional>

// Logins and one-time passwords, from the kernel's cryptographic random
// source (getrandom). A login is opaque: a letter for the kind ("s"
// student, "t" teacher) and twelve lower-case letters and digits, since
// every user of the server can list all role names. A password is sixteen
// characters of an alphabet with no look-alikes (no 0/O, 1/l/I), about 91
// bits. None when the random source fails.
namespace Secrets {

inline constexpr int kLoginRandomLength = 12;
inline constexpr int kPasswordLength = 16;
inline constexpr const char* kLoginAlphabet = "abcdefghijkmnpqrstuvwxyz23456789";
inline constexpr const char* kPasswordAlphabet = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnpqrstuvwxyz23456789";

std::optional<QByteArray> login(char kind);
std::optional<QByteArray> password();

// `length` characters drawn evenly from `alphabet` (rejection sampling: no
// character is likelier than another).
std::optional<QByteArray> randomText(const char* alphabet, int length);

}
