#pragma once

#include "quiz/FontSetting.h"

#include <QDialog>
#include <QStringList>
#include <optional>

class QTextEdit;

// The "Scores" window. Its text is the program's working copy of the last
// score file used: the quiz commands add lines to it, Review and Print
// load a file into it, and every score file is written from it.
class TScoreRecord : public QDialog {
    Q_OBJECT
public:
    explicit TScoreRecord(QWidget* parent = nullptr);

    QStringList lines() const { return lines_; }
    void clearLines();
    void addLine(const QString& line);
    void setLines(const QStringList& lines);

    // The default character format of the text: what the box shows and
    // what the next save writes.
    void applyFont(const FontSetting& font);
    // Only the name and the colour; the size stays.
    void applyNameAndColour(const FontSetting& font);
    FontSetting currentFont() const { return font_; }

    // Replaces the text with a score file's (RTF, or plain text); the
    // format stays. Errors: "Cannot open file ..." or "Failed to Load Stream
    // from the file "<path>"".
    void loadFromFile(const QString& path);
    // Writes the whole text as RTF in the current format, atomically. Lines
    // another program added to the file since it was loaded here are kept,
    // before the lines added here (ScoreFile::save); the text becomes what
    // was written.
    void saveToFile(const QString& path);

    QTextEdit* Memo1;

private:
    void showLines();
    void showFont();

    QStringList lines_;
    FontSetting font_;
    // The file the lines were last loaded from or saved to, and its lines then.
    QString basePath_;
    std::optional<QStringList> base_;
};
