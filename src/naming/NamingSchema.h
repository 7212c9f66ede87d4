#pragma once

#include <QString>
#include <array>
#include <map>

// The keys a table of music names must have, and what each value must look
// like. The reader checks a table against it, so that a table a translator
// has changed is refused whole, with its file, line and key named, rather
// than shown to a student with a hole in it.
class NamingSchema {
public:
    enum class Value {
        Text,          // any printable text
        Pattern,       // text with "%1" once, where the root goes
        Spoken,        // words only: letters, blanks, hyphens, commas, apostrophes
        SpokenPattern, // words with "%1" once
        Alternatives,  // comma-separated texts, none empty
        CaseRule,      // "ignored" or "significant"
    };
    enum class Need {
        Required,
        Optional,
        Group,  // all or none of the keys of this kind
    };
    struct Field {
        Value value;
        Need need;
    };

    void add(const QString& key, Value value, Need need = Need::Required);
    const Field* field(const QString& key) const;
    const std::map<QString, Field>& fields() const { return fields_; }

    // The table of one language: note names, chord-symbol patterns, the keys
    // the program knows, qualities and numerals, each with its spoken form,
    // and the function symbols of a tradition that has them (the group).
    static const NamingSchema& languageTable();

    // Every note name a table spells: seven letters with no accidental, a
    // sharp, a flat, a double sharp or a double flat ("C", "F#", "Bb", "C##",
    // "Ebb"), as the program's chord tables spell their roots.
    static const std::array<QString, 35>& noteSpellings();

private:
    std::map<QString, Field> fields_;
};
