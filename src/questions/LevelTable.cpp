/*
 * Maps course file numbers to menu items and question file names. Two constant tables hold the
 * data: kLevels answers lookups by item name or by number, while kThresholds answers by text
 * comparison which items to check, so it relies on numbers padded as fileBase() pads them. The
 * file bounds stand in both tables, and a level moved in one has to be moved in the other. The
 * pointers and the span handed out refer to the static table, so callers never free them.
 */
#include "questions/LevelTable.h"

#include <array>

namespace {

// The ranges join without gap or overlap from 1 to 77, so forFile() finds one owner for each
// number. The size is fixed: a row removed without lowering the 32 leaves a zeroed entry at the
// end, which forFile(0) would then return.
constexpr std::array<LevelEntry, 32> kLevels = {{
    {"Level1", "I, V", 1, 2, nullptr},
    {"Level2", "I, V, vii°", 3, 4, nullptr},
    {"Level3", "I, V, vi", 5, 6, nullptr},
    {"Level4", "I, V, ii", 7, 8, nullptr},
    {"Level5", "I, V, iii", 9, 10, nullptr},
    {"Level6", "I, V, vii°, vi", 11, 12, nullptr},
    {"Level7", "I, V, vii°, ii", 13, 14, nullptr},
    {"Level8", "I, IV, V", 15, 20, nullptr},
    {"Level9", "I, IV, V, vii°", 21, 24, nullptr},
    {"Level10", "I, IV, V, vi ", 25, 26, nullptr},
    {"Level11", "I, IV, V, ii", 27, 28, nullptr},
    {"Level12", "I, IV, V, iii", 29, 30, nullptr},
    {"Level13", "I, IV, V, vii°, vi", 31, 32, nullptr},
    {"Level14", "I, IV, V, vii°, ii", 33, 34, nullptr},
    {"Level15", "I, IV, V, vii°, iii", 35, 36, nullptr},
    {"Level16", "I, IV, V, vi. ii, iii", 37, 38, nullptr},
    {"Level17", "I, IV, V, vii°, vi, ii", 39, 40, nullptr},
    {"Level18", "I, IV, V, vii°, vi, iii", 41, 42, nullptr},
    {"Level19", "I, ii, iii, IV, V, vi, vii°", 43, 44, nullptr},
    {"Level30", "Questions45", 45, 47, "Level20"},
    {"Level31", "Questions48", 48, 50, "Level20"},
    {"Level32", "Questions51", 51, 53, "Level20"},
    {"Level33", "Questions54", 54, 57, "Level20"},
    {"Level", "Major + Borrowed iv", 58, 59, "Level21"},
    {"Level22", "Major + Borrowed i", 60, 61, "Level21"},
    {"Level23", "Major + Borrowed ii°", 62, 63, "Level21"},
    {"Level24", "Major + Borrowed VI", 64, 65, "Level21"},
    {"Level25", "Major + Borrowed i, iv", 66, 67, "Level21"},
    {"Level26", "Major + Borrowed i, VI", 68, 69, "Level21"},
    {"Level27", "Major + Borrowed iv, ii°", 70, 71, "Level21"},
    {"Level28", "Major + Borrowed ii°, VI", 72, 73, "Level21"},
    {"Level29", "Major + Borrowed i, ii°, iv, VI", 74, 77, "Level21"},
}};

// The text is the last file number before the level begins: "44" stands for Level30, whose files
// start at 45. A null second means that one item is checked alone.
struct Threshold {
    const char* text;
    const char* first;
    const char* second;
};

// Checked in this order; the first threshold the number text exceeds wins.
// Note the two rows where the parent is checked before the child and the
// one ("57") where it comes after.
constexpr std::array<Threshold, 32> kThresholds = {{
    {"73", "Level21", "Level29"}, {"71", "Level21", "Level28"}, {"69", "Level21", "Level27"},
    {"67", "Level21", "Level26"}, {"65", "Level21", "Level25"}, {"63", "Level21", "Level24"},
    {"61", "Level21", "Level23"}, {"59", "Level21", "Level22"}, {"57", "Level", "Level21"},
    {"53", "Level20", "Level33"}, {"50", "Level20", "Level32"}, {"47", "Level20", "Level31"},
    {"44", "Level20", "Level30"}, {"42", "Level19", nullptr},   {"40", "Level18", nullptr},
    {"38", "Level17", nullptr},   {"36", "Level16", nullptr},   {"34", "Level15", nullptr},
    {"32", "Level14", nullptr},   {"30", "Level13", nullptr},   {"28", "Level12", nullptr},
    {"26", "Level11", nullptr},   {"24", "Level10", nullptr},   {"20", "Level9", nullptr},
    {"14", "Level8", nullptr},    {"12", "Level7", nullptr},    {"10", "Level6", nullptr},
    {"08", "Level5", nullptr},    {"06", "Level4", nullptr},    {"04", "Level3", nullptr},
    {"02", "Level2", nullptr},    {"00", "Level1", nullptr},
}};

}

std::span<const LevelEntry> LevelTable::levels() { return kLevels; }

const LevelEntry* LevelTable::find(const QString& item)
{
    // The whole name has to match, case included, so "Level" does not find "Level1". "Level20" and
    // "Level21" occur only as parents and give nullptr.
    for (const auto& level : kLevels)
        if (item == QLatin1String(level.item))
            return &level;
    return nullptr;
}

const LevelEntry* LevelTable::forFile(int fileNumber)
{
    for (const auto& level : kLevels)
        if (fileNumber >= level.firstFile && fileNumber <= level.lastFile)
            return &level;
    return nullptr;
}

QString LevelTable::fileBase(int fileNumber)
{
    // Two is a minimum width: 5 gives "Questions05", 45 gives "Questions45".
    return QStringLiteral("Questions%1").arg(fileNumber, 2, 10, QLatin1Char('0'));
}

QStringList LevelTable::itemsToCheck(const QString& fileNumberText)
{
    // "05" passes over "08" and "06" and exceeds "04", giving Level3. Without its zero, "5" would
    // already exceed "47" and give Level20 and Level31.
    for (const auto& t : kThresholds) {
        // Ordinal comparison by character code; a prefix sorts first.
        if (QString::compare(fileNumberText, QLatin1String(t.text), Qt::CaseSensitive) > 0) {
            QStringList items{QString::fromLatin1(t.first)};
            if (t.second)
                items << QString::fromLatin1(t.second);
            return items;
        }
    }
    // Reached by "00" and by an empty text, which exceed no threshold.
    return {};
}

bool LevelTable::inCourseNumbering(const QString& fileNameBox)
{
    static const QString kWord = QStringLiteral("Questions");
    auto digit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    // The size test has to come before at(), which needs a valid index: the word takes 9
    // characters, so at least 11 are required.
    return fileNameBox.startsWith(kWord) && fileNameBox.size() >= kWord.size() + 2
           && digit(fileNameBox.at(kWord.size())) && digit(fileNameBox.at(kWord.size() + 1));
}
