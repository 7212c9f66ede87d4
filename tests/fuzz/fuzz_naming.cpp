// Fuzz target for the reader of music-name tables: any bytes must give a
// whole table or be refused with std::runtime_error, never crash; a table
// that is taken has every key it needs, each value within its bound.

#include "naming/NamingFile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const NamingSchema& schema = NamingSchema::languageTable();
    try {
        const NamingFile table = NamingFile::parse(input, QStringLiteral("fuzz.names"), schema);
        for (const auto& [key, field] : schema.fields())
            if (field.need == NamingSchema::Need::Required && !table.contains(key))
                std::abort();
        for (const auto& [key, entry] : table.entries())
            if (!schema.field(key) || entry.value.isEmpty() || entry.value.size() > NamingFile::kMaxValueChars)
                std::abort();
    } catch (const std::runtime_error&) {
    }
    return 0;
}

std::vector<QByteArray> vorelleFuzzSeeds()
{
    std::vector<QByteArray> seeds = {
        QByteArray("\xEF\xBB\xBFlanguage = de\r\n# a note\r\nnote.C = C\r\n"),
        QByteArray("note.C# = Cis\nnote.C# = Cis\n") + QByteArray(500, '#') + "\nkey = \xFF\n",
    };
    const QDir tables(QStringLiteral(VORELLE_NAMES_DIR));
    for (const QString& name : tables.entryList({QStringLiteral("*.names")}, QDir::Files, QDir::Name)) {
        QFile f(tables.filePath(name));
        if (f.open(QIODevice::ReadOnly))
            seeds.push_back(f.readAll());
    }
    return seeds;
}
