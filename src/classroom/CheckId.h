#pragma once

#include <QByteArray>

#include <cstdint>
#include <optional>

// The id a client gives a check: a UUID of version 7 (RFC 9562), the
// milliseconds since 1970 first and 74 random bits after, so that ids made
// one after another sort in time and the server's index of them grows at
// its end instead of splitting pages all over.
namespace CheckId {

// As text, "0190a8e2-7c4f-7abc-9def-0123456789ab"; none when the random
// source fails.
std::optional<QByteArray> make();
std::optional<QByteArray> make(std::int64_t unixMilliseconds);

}
