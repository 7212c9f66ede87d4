#pragma once

#include <QString>
#include <array>
#include <vector>

// How often each chord played was answered as each chord: rows and columns
// in RomanChord::order(), one more column for answers that name no single
// function (a wrong quality, a blank cell, an unknown text).
struct ConfusionTable {
    static constexpr int kChords = 12;
    static constexpr int kOther = kChords;  // the extra column

    std::array<std::array<int, kChords + 1>, kChords> counts{};
    std::array<int, kChords> right{};  // answers scored right, per chord played
    // Answers judged wrong that name the chord played in another inversion
    // or figure (V6 for V65): counted apart, as they are not a wrong chord.
    std::array<int, kChords> wrongInversion{};
    bool figured = false;  // some chord played or answered carries a figure

    int total(int played) const;
    double accuracy(int played) const;  // 0..1; 0 when never played
    bool empty() const;

    struct Confusion {
        int played;
        int answered;
        int count;
        int of;  // answers to the chord played
    };
    // The largest confusions (answers of another chord), largest first,
    // ties in table order.
    std::vector<Confusion> largest(int n) const;
    // "V answered as IV: 7 of 20"
    static QString describe(const Confusion& c);
    static QString columnName(int column);
};
