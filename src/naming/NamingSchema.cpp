/*
 * Builds the set of keys a table of music names may hold, with the form and need of each.
 * languageTable() composes them from the note spellings, the quality and figure names and the
 * tonics and functions of ChordTables, so a change there changes what a table must contain. Both
 * the spellings and the schema are built on first use and then shared read-only.
 */
#include "naming/NamingSchema.h"

#include "answering/ChordTables.h"

// Adding a key again replaces its earlier rule.
void NamingSchema::add(const QString& key, Value value, Need need) { fields_[key] = Field{value, need}; }

// The pointer leads into this schema's own map, so it must not outlive the schema; null means an
// unknown key.
const NamingSchema::Field* NamingSchema::field(const QString& key) const
{
    const auto it = fields_.find(key);
    return it == fields_.end() ? nullptr : &it->second;
}

const std::array<QString, 35>& NamingSchema::noteSpellings()
{
    static const std::array<QString, 35> spellings = [] {
        std::array<QString, 35> s;
        const char* accidentals[] = {"", "#", "b", "##", "bb"};
        // The index runs letter by letter, five accidentals each, and fills all 7 * 5 = 35 places:
        // "Eb" lands at 2 * 5 + 2 = 12.
        size_t i = 0;
        for (const char letter : {'C', 'D', 'E', 'F', 'G', 'A', 'B'})
            for (const char* accidental : accidentals)
                s[i++] = QLatin1Char(letter) + QLatin1String(accidental);
        return s;
    }();
    return spellings;
}

const NamingSchema& NamingSchema::languageTable()
{
    static const NamingSchema schema = [] {
        using V = Value;
        NamingSchema s;
        s.add(QStringLiteral("language"), V::Text);
        for (const QString& note : noteSpellings()) {
            s.add(QStringLiteral("note.") + note, V::Text);
            s.add(QStringLiteral("speak.note.") + note, V::Spoken);
        }
        for (const char* quality : {"Maj", "min", "dim"}) {
            const QString q = QLatin1String(quality);
            s.add(QStringLiteral("chord.") + q, V::Pattern);
            s.add(QStringLiteral("speak.chord.") + q, V::SpokenPattern);
            s.add(QStringLiteral("quality.") + q, V::Text);
            s.add(QStringLiteral("quality.") + q + QStringLiteral(".button"), V::Text, Need::Optional);
            s.add(QStringLiteral("speak.quality.") + q, V::Spoken);
        }
        // The figured course's seventh chords and inversions.
        for (const char* quality : {"Dom7", "min7", "halfdim7", "dim7"}) {
            // The key says "halfdim7" because the reader accepts only ASCII letters, digits, ".",
            // "#" and "_" in a key, which rules out "ø7".
            const QString q = QLatin1String(quality);
            s.add(QStringLiteral("quality.") + q, V::Text);
            s.add(QStringLiteral("quality.") + q + QStringLiteral(".button"), V::Text, Need::Optional);
            s.add(QStringLiteral("speak.quality.") + q, V::Spoken);
        }
        for (const char* figure : {"6", "64", "7", "65", "43", "42"})
            s.add(QStringLiteral("speak.figure.") + QLatin1String(figure), V::Spoken);
        s.add(QStringLiteral("speak.bass"), V::SpokenPattern);
        s.add(QStringLiteral("speak.applied"), V::SpokenPattern);
        for (int k = 0; k < ChordTables::kKeys; ++k) {
            // A blank inside a key would be refused by the reader, so the prefix is trimmed first.
            const QString tonic = ChordTables::titlePrefix(ChordTables::Key(k)).trimmed();
            for (const char* mode : {".major", ".minor"}) {
                s.add(QStringLiteral("key.") + tonic + QLatin1String(mode), V::Text);
                s.add(QStringLiteral("speak.key.") + tonic + QLatin1String(mode), V::Spoken);
            }
        }
        s.add(QStringLiteral("numerals.case"), V::CaseRule);
        // As a member of the group, this key given alone makes the "function." and
        // "speak.function." keys below required as well, apart from the optional ".also" ones.
        s.add(QStringLiteral("functions.case"), V::CaseRule, Need::Group);
        for (const auto& f : ChordTables::functions()) {
            const QString symbol = QLatin1String(f.symbol);
            s.add(QStringLiteral("numeral.") + symbol, V::Text);
            s.add(QStringLiteral("numeral.") + symbol + QStringLiteral(".also"), V::Alternatives, Need::Optional);
            s.add(QStringLiteral("speak.numeral.") + symbol, V::Spoken);
            s.add(QStringLiteral("function.") + symbol, V::Text, Need::Group);
            s.add(QStringLiteral("function.") + symbol + QStringLiteral(".also"), V::Alternatives, Need::Optional);
            s.add(QStringLiteral("speak.function.") + symbol, V::Spoken, Need::Group);
        }
        return s;
    }();
    return schema;
}
