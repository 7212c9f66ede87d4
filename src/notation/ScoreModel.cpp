/*
 * Gives each voice a fixed lower-case English word, with an empty string for values outside the
 * enum.
 */
#include "notation/ScoreModel.h"

namespace Score {

const char* voiceName(Voice v)
{
    switch (v) {
    case Voice::Soprano: return "soprano";
    case Voice::Alto: return "alto";
    case Voice::Tenor: return "tenor";
    case Voice::Bass: return "bass";
    }
    return "";
}

}
