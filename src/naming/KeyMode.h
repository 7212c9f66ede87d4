#pragma once

// Which of the two keys on a tonic: the buttons' upper row is the major key,
// the lower row its parallel minor.
enum class KeyMode { Major, Minor };
