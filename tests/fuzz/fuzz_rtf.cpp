// Fuzz target for the score file reader: any bytes must either read or be
// refused with "Failed to Load Stream", never crash or read outside the
// input; whatever reads must survive a write and a second read unchanged.

#include "quiz/RtfReader.h"
#include "quiz/RtfWriter.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // No copy: the reader sees exactly the fuzzer's bytes and nothing after.
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    RtfDocument doc;
    try {
        doc = RtfReader::read(input);
    } catch (const std::runtime_error& e) {
        if (std::strcmp(e.what(), "Failed to Load Stream") != 0)
            std::abort();
        return 0;
    }
    if (!RtfReader::isRtf(input)) {
        for (const QString& line : doc.lines)
            if (line.contains(u'\n') || line.contains(u'\r'))
                std::abort();
    }
    const QByteArray rewritten = RtfWriter::write(doc.lines, doc.font);
    if (RtfReader::readLines(rewritten) != doc.lines)
        std::abort();
    return 0;
}

std::vector<QByteArray> vorelleFuzzSeeds()
{
    return {
        RtfWriter::write({QStringLiteral(" "), QStringLiteral("Anna, 3/7/24, 2:05:09 PM,  Vorelle Quiz,"),
                          QStringLiteral("Answer Mode =  Functions , File = 05, Bb major,  Number of Questions = 3"),
                          QString(), QStringLiteral("{}\\ é Ω 😀\t")},
                         FontSetting::shown()),
        QByteArray("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\fcharset204 "
                   "X{\\*\\falt Y};}}{\\colortbl;\\red255\\green0\\blue0;}{\\stylesheet{\\s0 Normal;}}"
                   "{\\info{\\title t}}\\pard\\plain\\f0\\fs28\\cf1 a\\'e9\\f1\\'cf\\par\\uc2\\u26085\\'93\\'fa"
                   "\\uc1\\u-10179?\\u-8704?{\\*\\bkmkstart b}{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt y}}"
                   "\\line\\tab\\~\\_\\-{\\pict\\pngblip 0a0b}\\bin3 {}\\par}"),
        QByteArray("{\\rtf1\\trowd\\cellx100\\cellx200\\intbl A\\cell B\\cell\\row\\pard{\\header h\\par}"
                   "{\\footnote f}\\ansicpg932 \\'82\\'a0\\par}tail"),
        QByteArray("plain text\r\nsecond line\n\nM\xFCller\rlast"),
        QByteArray("\xEF\xBB\xBF" "utf-8 \xCE\xB1\n"),
    };
}
