#pragma once

#include "app/Dialogs.h"

#include <cstdio>

// The benchmarks' boxes: each is said and answered at once. A benchmark
// shows none on purpose, so one that comes is a fault of its set-up.
class AnswerAll : public Dialogs {
public:
    int message(const Message& m) override
    {
        std::printf("  (a box: %s)\n", qPrintable(m.text));
        return Ok;
    }
    std::optional<QString> input(const Input&) override { return std::nullopt; }
    std::optional<QString> openFile(const OpenFile&) override { return std::nullopt; }
    void showModal(QDialog&) override {}
};
