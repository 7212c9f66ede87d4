/*
 * Reads typed text back by reducing it and the accepted forms to one comparable string, then
 * collecting the symbols that agree. The row filter runs before the comparison, so a form shared
 * by both rows can still resolve to a single symbol.
 */
#include "naming/TypedSymbol.h"

#include "answering/ChordTables.h"

namespace TypedSymbol {
namespace {

QString comparable(const QString& text, CaseRule rule)
{
    const QString composed = text.trimmed().normalized(QString::NormalizationForm_C);
    return rule == CaseRule::Ignored ? composed.toUpper() : composed;
}

}

bool inRow(const QString& symbol, KeyMode row)
{
    const ChordTables::ChordFunction* f = ChordTables::findFunction(symbol);
    if (!f)
        return false;
    // The upper row's V and viio serve the minor key too (its buttons 11
    // and 13 enter their captions).
    if (f->button == 4 || f->button == 6)
        return true;
    // Buttons below 7 are the major row: for button 9 the left side is false, which equals the
    // right side only for Minor.
    return (f->button < 7) == (row == KeyMode::Major);
}

Match match(const QString& typed, std::span<const Forms> table, CaseRule rule, std::optional<KeyMode> row)
{
    const QString text = comparable(typed, rule);
    Match m;
    if (text.isEmpty())
        return m;
    for (const Forms& forms : table) {
        if (row && !inRow(forms.symbol, *row))
            continue;
        for (const QString& form : forms.accepted)
            if (comparable(form, rule) == text) {
                m.candidates << forms.symbol;
                // One hit per entry is enough; a second equal form would list the symbol twice and
                // make a unique match ambiguous.
                break;
            }
    }
    if (m.candidates.size() == 1) {
        m.kind = Match::Kind::Unique;
        m.symbol = m.candidates.front();
    } else if (m.candidates.size() > 1) {
        m.kind = Match::Kind::Ambiguous;
    }
    return m;
}

}
