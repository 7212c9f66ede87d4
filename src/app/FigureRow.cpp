/*
 * Builds the column of buttons on the client area and turns their clicks into the signals
 * figurePressed() and appliedPressed(). Visibility and enabling hang on two separate flags: each
 * setter stores its own and calls apply(), which puts both on every button, so the setters may be
 * called in any order.
 */
#include "app/FigureRow.h"

#include "answering/FigureEntry.h"
#include "controls/Gradbtn.h"
#include "controls/SpokenForms.h"

#include <QWidget>

namespace {

// Between the last chord column (ending at 476) and the boxes (from 528),
// level with the two rows of chord buttons.
constexpr int kLeft = 480;
constexpr int kWidth = 44;
constexpr int kTop = 248;
constexpr int kHeight = 20;
// Leaves 2 pixels between buttons: place 0 starts at 248, and place 6, the applied step, at 248 +
// 6 * 22 = 380.
constexpr int kStep = 22;

TGradButton* smallButton(QWidget* client, const QString& name, const QString& caption, int place)
{
    auto* b = new TGradButton(client);
    b->setObjectName(name);
    b->setGeometry(kLeft, kTop + place * kStep, kWidth, kHeight);
    b->setCaption(caption);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    font.setBold(true);
    b->setFont(font);
    b->setFontColor(Qt::white);
    b->setGradColor(Qt::white);
    b->setFaceColor(Qt::darkBlue);
    b->setBevelWidth(1);
    b->setBorderWidth(1);
    // Hidden explicitly, since a child that is not would appear together with its window.
    b->hide();
    return b;
}

}

FigureRow::FigureRow(QWidget* client)
    : QObject(client)
{
    const auto& figures = FigureEntry::buttons();
    for (int i = 0; i < kFigures; ++i) {
        const FigureEntry::Button& f = figures[size_t(i)];
        TGradButton* b = smallButton(client, QStringLiteral("Figure%1").arg(i), QLatin1String(f.caption), i);
        // Index 0 is F2 and index 5 is F7. The key is only named here, not handled.
        const QString key = QStringLiteral("F%1").arg(i + 2);
        //: the keyboard key that enters the figure
        b->setToolTip(tr("Key %1").arg(key));
        b->setAccessibleDescription(tr("key %1").arg(key));
        // "6/5" is read as a date or a fraction; the figure has its words.
        const QString words = QLatin1String(f.words);
        // The words are captured by value because the function is kept after this loop pass ends.
        SpokenForms::set(b, [words](const QString&) { return words; });
        connect(b, &TGradButton::clicked, this, [this, i] { emit figurePressed(i); });
        figures_[size_t(i)] = b;
    }
    applied_ = smallButton(client, QStringLiteral("AppliedStep"),
                           //: "V of V": the applied chord
                           tr("of"), kFigures);
    applied_->setToolTip(tr("Key / or O: V or V7 of the next chord"));
    applied_->setAccessibleDescription(tr("applied chord, key slash or O"));
    connect(applied_, &TGradButton::clicked, this, &FigureRow::appliedPressed);
}

void FigureRow::setFileUsesFigures(bool on)
{
    shown_ = on;
    apply();
}

void FigureRow::setQualities(bool on)
{
    qualities_ = on;
    apply();
}

void FigureRow::apply()
{
    for (TGradButton* b : figures_) {
        b->setVisible(shown_);
        b->setEnabled(!qualities_);
    }
    applied_->setVisible(shown_);
    applied_->setEnabled(!qualities_);
}
