#include "classroom/ServerCheck.h"

#include "classroom/ChordCodes.h"

#include <QUuid>

namespace {

constexpr std::int16_t kLastFunction = 12;

QByteArray arrayText(const std::array<std::int16_t, 8>& codes)
{
    QByteArray out = "{";
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (i)
            out += ',';
        out += QByteArray::number(codes[i]);
    }
    return out + '}';
}

}

std::optional<ServerCheck> ServerCheck::from(const Local& l)
{
    ServerCheck c;
    if (l.answerMode == QLatin1String("Functions"))
        c.mode = 'F';
    else if (l.answerMode == QLatin1String("Chord Symbols"))
        c.mode = 'C';
    else if (l.answerMode == QLatin1String("Qualities"))
        c.mode = 'Q';
    else
        return std::nullopt;
    // The record's own ids, and the random ones an older record was given
    // (32 hex digits), both read as UUIDs by the server.
    const QString id = l.clientId.size() == 32 ? l.clientId.left(8) + u'-' + l.clientId.mid(8, 4) + u'-' +
                                                     l.clientId.mid(12, 4) + u'-' + l.clientId.mid(16, 4) + u'-' +
                                                     l.clientId.mid(20)
                                               : l.clientId;
    const QUuid uuid(id);
    if (uuid.isNull() || l.row < 0)
        return std::nullopt;
    c.id = uuid.toByteArray(QUuid::WithoutBraces);
    c.assignment = l.assignment;
    c.question = l.row + 1;
    c.answeredAt = l.checkedAt.toLatin1();
    std::array<std::int16_t, 8> expected{};
    std::array<std::int16_t, 8> given{};
    for (std::size_t i = 0; i < 8; ++i) {
        const auto played = ChordCodes::code(l.playedRoman[i]);
        if (!played || *played < 1 || *played > kLastFunction)
            return std::nullopt;
        expected[i] = *played;
        // An answer the codes cannot name (blank, or a figured symbol on a
        // plain question) goes as a blank: it is no right answer either way.
        const QString& answer = c.mode == 'Q' ? l.answered[i] : l.answeredRoman[i];
        const auto code = ChordCodes::code(answer);
        const bool fits = code && (c.mode == 'Q' ? *code > kLastFunction : *code >= 1 && *code <= kLastFunction);
        given[i] = fits ? *code : 0;
    }
    c.expected = arrayText(expected);
    c.given = arrayText(given);
    return c;
}
