/*
 * Answers requests for dialogs with blocking Qt windows: a call returns once the user has closed
 * its window.
 */
#pragma once

#include "app/Dialogs.h"

class QWidget;

// The production dialogs: QMessageBox, QInputDialog and QFileDialog.
class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QWidget* owner) : owner_(owner) {}
    int message(const Message& m) override;
    std::optional<QString> input(const Input& in) override;
    std::optional<QString> openFile(const OpenFile& f) override;
    std::optional<QString> saveFile(const SaveFile& f) override;
    void showModal(QDialog& window) override;

private:
    // Parent for the dialogs; not owned here.
    QWidget* owner_;
};
