/*
 * Keeps a list of text lines, shows it in a read-only box, and loads it from or saves it to a
 * score file. The list is the master: the box is filled again from it after each change and never
 * read back. Beside it stands a base, the lines as last loaded or saved and their path, which a
 * save hands to ScoreFile::save. Replacing or clearing the lines drops the base, so loading and
 * saving set it as their last step.
 */
#include "quiz/TScoreRecord.h"

#include "quiz/FramePlacement.h"
#include "quiz/RtfReader.h"
#include "quiz/RtfWriter.h"
#include "quiz/ScoreFile.h"

#include <QApplication>
#include <QDir>
#include <stdexcept>
#include <QPalette>
#include <QTextEdit>

TScoreRecord::TScoreRecord(QWidget* parent)
    : QDialog(parent)
    , Memo1(new QTextEdit(this))
    , font_{QStringLiteral("Microsoft Sans Serif"), QColor(), 8}
{
    setObjectName(QStringLiteral("ScoreRecord"));
    setWindowTitle(tr("Scores"));
    resize(544, 375);
    new FramePlacement(this, QPoint(338, 118));
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));

    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(8, 8, 516, 329);
    Memo1->setReadOnly(true);
    Memo1->setAcceptRichText(false);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    showFont();
}

void TScoreRecord::clearLines()
{
    base_.reset();
    lines_.clear();
    showLines();
}

void TScoreRecord::addLine(const QString& line)
{
    lines_.append(line);
    showLines();
}

void TScoreRecord::setLines(const QStringList& lines)
{
    base_.reset();
    lines_ = lines;
    showLines();
}

void TScoreRecord::applyFont(const FontSetting& font)
{
    font_ = font;
    showFont();
}

void TScoreRecord::applyNameAndColour(const FontSetting& font)
{
    font_.name = font.name;
    font_.colour = font.colour;
    showFont();
}

void TScoreRecord::loadFromFile(const QString& path)
{
    const QByteArray bytes = ScoreFile::read(path);
    QStringList lines;
    try {
        lines = RtfReader::readLines(bytes);
    } catch (const std::runtime_error& e) {
        // Which file could not be loaded: Review and Print name no file.
        //: an error, then the score file it is about
        throw std::runtime_error(tr("%1 from the file \"%2\"")
                                     .arg(QString::fromUtf8(e.what()), QDir::toNativeSeparators(path))
                                     .toStdString());
    }
    // Reached only after a good read, so a failed load leaves the old text, path and base in
    // place. The base is set after setLines because setLines resets it.
    setLines(lines);
    basePath_ = path;
    base_ = lines_;
}

void TScoreRecord::saveToFile(const QString& path)
{
    // The base counts only for the path it belongs to: lines loaded from one file and saved to
    // another go without a base.
    const QStringList written = ScoreFile::save(path, basePath_ == path ? base_ : std::nullopt, lines_, font_);
    if (written != lines_)
        setLines(written);
    basePath_ = path;
    base_ = written;
}

// The box shows the lines as they are; an empty list and a list of one
// empty line look alike, which is why the lines are kept apart from it.
void TScoreRecord::showLines() { Memo1->setPlainText(lines_.join(u'\n')); }

void TScoreRecord::showFont()
{
    QFont font(font_.name);
    // QFont takes only sizes above zero; otherwise the default size stays.
    if (font_.pointSize > 0)
        font.setPointSize(font_.pointSize);
    Memo1->setFont(font);
    QPalette palette = Memo1->palette();
    // Without a valid colour the application's text colour is put back, so an earlier colour does
    // not linger in the box's palette.
    const QColor text = font_.colour.isValid() ? font_.colour : QApplication::palette(Memo1).color(QPalette::Text);
    palette.setColor(QPalette::Active, QPalette::Text, text);
    palette.setColor(QPalette::Inactive, QPalette::Text, text);
    Memo1->setPalette(palette);
}
