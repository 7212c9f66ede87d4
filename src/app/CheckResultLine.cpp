#include "app/CheckResultLine.h"

#include "answering/CheckResult.h"

#include <QEvent>
#include <QFontMetrics>

CheckResultLine::CheckResultLine(QWidget* frame, QWidget* solution)
    : QLabel(frame), solution_(solution)
{
    setObjectName(QStringLiteral("CheckResult"));
    // Above the progress bar, inside the frame's border.
    setGeometry(8, 6, 420, 31);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextFormat(Qt::PlainText);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
    // To a screen reader a static text, read where it stands; a screen
    // reader speaks only changes of what has the focus, so the window's own
    // message after the check stays the one thing it says.
    hide();
    solution_->installEventFilter(this);
}

void CheckResultLine::showResult(const QStringList& clauses)
{
    clauses_ = clauses;
    sentence_ = CheckResult::sentence(clauses);
    setToolTip(sentence_ + QLatin1Char('\n') + kFirstChordNote.toString());
    fit();
    show();
}

void CheckResultLine::clearResult()
{
    hide();
    clauses_.clear();
    sentence_.clear();
    setText(QString());
    setToolTip(QString());
}

void CheckResultLine::fit()
{
    if (clauses_.isEmpty())
        return;
    const QRect room = contentsRect();
    const QFontMetrics metrics(font());
    setText(CheckResult::fitted(clauses_, [&](const QString& text) {
        const QRect needs = metrics.boundingRect(room, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
        return needs.height() <= room.height() && needs.width() <= room.width();
    }));
}

bool CheckResultLine::eventFilter(QObject* watched, QEvent* event)
{
    // Hidden by the program, not with the whole window.
    if (watched == solution_ && event->type() == QEvent::Hide && solution_->isHidden())
        clearResult();
    return QLabel::eventFilter(watched, event);
}

void CheckResultLine::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    fit();
}

void CheckResultLine::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fit();
}
