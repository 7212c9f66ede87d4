#include "notation/ScoreSpeech.h"

#include "answering/SpokenChords.h"

#include <QCoreApplication>
#include <QStringList>

namespace ScoreSpeech {

namespace {

// Spoken, so in the chosen language; Score::voiceName stays the program's own.
QString voiceSaid(Score::Voice v)
{
    switch (v) {
    case Score::Voice::Soprano: return QCoreApplication::translate("ScoreSpeech", "soprano");
    case Score::Voice::Alto: return QCoreApplication::translate("ScoreSpeech", "alto");
    case Score::Voice::Tenor: return QCoreApplication::translate("ScoreSpeech", "tenor");
    case Score::Voice::Bass: return QCoreApplication::translate("ScoreSpeech", "bass");
    }
    return QString::fromLatin1(Score::voiceName(v));
}

}

QString numeral(const Score::Bar& bar, const ScoreNames& names)
{
    if (!names.isEnglish())
        return names.spokenNumeral(bar.symbol, bar.inversion);
    QString said = SpokenChords::chord(bar.symbol);
    if (bar.inversion == Score::Inversion::First)
        //: a chord in first inversion, spoken: %1 is the chord, "five"
        said = QCoreApplication::translate("ScoreSpeech", "%1 six").arg(said);
    else if (bar.inversion == Score::Inversion::Second)
        //: a chord in second inversion, spoken: %1 is the chord
        said = QCoreApplication::translate("ScoreSpeech", "%1 six four").arg(said);
    return said;
}

QString bar(const Score::Bar& bar, const ScoreOptions& options, const ScoreNames& names)
{
    QStringList notes;
    for (const Score::Note& n : bar.notes) {
        if (options.hideInner && (n.voice == Score::Voice::Alto || n.voice == Score::Voice::Tenor))
            continue;
        //: a note of a bar, spoken: %1 the voice, "soprano"; %2 its pitch, "C sharp 4"
        notes << QCoreApplication::translate("ScoreSpeech", "%1 %2").arg(voiceSaid(n.voice), names.spokenPitch(n.pitch));
    }
    if (notes.isEmpty())
        notes << (bar.notes.empty() ? QCoreApplication::translate("ScoreSpeech", "rest") : QCoreApplication::translate("ScoreSpeech", "inner voices hidden"));
    //: a bar, spoken: its number, its chord and its notes
    QString said = QCoreApplication::translate("ScoreSpeech", "bar %1, %2: %3").arg(bar.number).arg(numeral(bar, names), notes.join(QStringLiteral(", ")));
    if (bar.wrong)
        //: after a bar the student answered wrong, spoken
        said = QCoreApplication::translate("ScoreSpeech", "%1, wrong").arg(said);
    return said;
}

}
