#pragma once

#include <cstdint>

// X keysyms of the keys the tests press through XSession (letters and
// digits are their ASCII codes).
namespace Keysym {

constexpr std::uint32_t Backspace = 0xff08;
constexpr std::uint32_t Tab = 0xff09;
constexpr std::uint32_t Escape = 0xff1b;
constexpr std::uint32_t Left = 0xff51;
constexpr std::uint32_t Return = 0xff0d;
constexpr std::uint32_t PageUp = 0xff55;
constexpr std::uint32_t PageDown = 0xff56;
constexpr std::uint32_t Right = 0xff53;
constexpr std::uint32_t F1 = 0xffbe;
constexpr std::uint32_t F(int n) { return F1 + std::uint32_t(n - 1); }
constexpr std::uint32_t ControlL = 0xffe3;
constexpr std::uint32_t AltL = 0xffe9;
constexpr std::uint32_t Delete = 0xffff;
constexpr std::uint32_t A = 0x61;
constexpr std::uint32_t H = 0x68;
constexpr std::uint32_t M = 0x6d;
constexpr std::uint32_t P = 0x70;
constexpr std::uint32_t Slash = 0x2f;
constexpr std::uint32_t digit(int d) { return 0x30 + std::uint32_t(d); }

} // namespace Keysym
