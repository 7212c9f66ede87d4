#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

class QMenu;
class QWidget;

// Walks a shown, laid-out widget tree and measures every text a person
// reads in it: each button, label, check box, radio button, group box
// title, tab, header section, choice of a box and menu item, the width it needs (from its
// size hint or its font) against the width it has. Under a pseudo
// catalogue it also lists each text that does not come from the catalogue.
class TextFit {
public:
    explicit TextFit(bool pseudo) : pseudo_(pseudo) {}

    // The visible widgets of `top`, and every page of each tab widget in
    // it, each page shown in turn and laid out.
    void walkWindow(const QString& window, QWidget* top);
    // The visible widgets under `top` only.
    void walk(const QString& window, const QWidget* top);
    void walkMenu(const QString& path, const QMenu* menu);
    // A text shown outside any widget walked, a window title.
    void text(const QString& where, const QString& text);

    const QStringList& overflowing() const { return overflowing_; }
    const QStringList& bypassing() const { return bypassing_; }
    // Every text measured, with the width (or height) it needs and has.
    const QStringList& measurements() const { return measurements_; }
    int checked() const { return checked_; }
    int measured() const { return measured_; }

    // Pseudo texts stand in brackets; what stands outside them did not
    // come from the catalogue.
    static bool isPseudo(const QString& text);
    static bool isUntranslatable(const QString& text);
    static bool isToolkitText(const QString& text);

private:
    void fits(const QString& where, const QString& text, int needed, int box, const char* unit = "wide");
    void add(QStringList& list, const QString& line);

    bool pseudo_;
    QStringList overflowing_;
    QStringList bypassing_;
    QStringList measurements_;
    QSet<QString> seen_;
    int checked_ = 0;
    int measured_ = 0;
};
