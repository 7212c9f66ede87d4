#include "notation/ScoreSpeech.h"

#include "answering/SpokenChords.h"

#include <QStringList>

namespace ScoreSpeech {

QString numeral(const Score::Bar& bar)
{
    QString said = SpokenChords::chord(bar.symbol);
    if (bar.inversion == Score::Inversion::First)
        said += QStringLiteral(" six");
    else if (bar.inversion == Score::Inversion::Second)
        said += QStringLiteral(" six four");
    return said;
}

QString bar(const Score::Bar& bar, const ScoreOptions& options)
{
    QStringList notes;
    for (const Score::Note& n : bar.notes) {
        if (options.hideInner && (n.voice == Score::Voice::Alto || n.voice == Score::Voice::Tenor))
            continue;
        notes << QLatin1String(Score::voiceName(n.voice)) + QLatin1Char(' ') + n.pitch.spoken();
    }
    if (notes.isEmpty())
        notes << (bar.notes.empty() ? QStringLiteral("rest") : QStringLiteral("inner voices hidden"));
    QString said = QStringLiteral("bar %1, %2: %3").arg(bar.number).arg(numeral(bar), notes.join(QStringLiteral(", ")));
    if (bar.wrong)
        said += QStringLiteral(", wrong");
    return said;
}

}
