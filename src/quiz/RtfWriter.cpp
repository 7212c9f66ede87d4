#include "quiz/RtfWriter.h"

#include "questions/Cp1252.h"

namespace {

void appendHexEscape(QByteArray& out, unsigned char byte)
{
    static const char digits[] = "0123456789abcdef";
    out.append("\\'");
    out.append(digits[byte >> 4]);
    out.append(digits[byte & 0x0F]);
}

// One UTF-16 unit as RTF text. Characters outside Windows-1252 (surrogate
// halves included) become \uN with a '?' for readers without Unicode.
void appendChar(QByteArray& out, char16_t u)
{
    switch (u) {
    case u'\\': out.append("\\\\"); return;
    case u'{': out.append("\\{"); return;
    case u'}': out.append("\\}"); return;
    case u'\t': out.append("\\tab "); return;
    default: break;
    }
    if (u < 0x20 || u == 0x7F) {
        // Control characters never appear as raw bytes in the RTF body,
        // where line ends are insignificant.
        appendHexEscape(out, static_cast<unsigned char>(u));
        return;
    }
    if (u < 0x80) {
        out.append(char(u));
        return;
    }
    // 0x80..0x9F are the C1 controls here, not the code page's characters.
    if (u >= 0xA0) {
        const QByteArray single = Cp1252::encode(QString(QChar(u)));
        if (single.size() == 1 && single[0] != '?') {
            appendHexEscape(out, static_cast<unsigned char>(single[0]));
            return;
        }
    }
    out.append("\\u");
    out.append(QByteArray::number(static_cast<int>(static_cast<qint16>(u))));
    out.append('?');
}

void appendText(QByteArray& out, const QString& text)
{
    for (QChar ch : text)
        appendChar(out, ch.unicode());
}

} // namespace

QByteArray RtfWriter::write(const QStringList& lines, const FontSetting& font)
{
    QByteArray out;
    qsizetype textSize = 0;
    for (const QString& line : lines)
        textSize += line.size() + 8;
    out.reserve(256 + textSize);

    out.append("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033");
    out.append("{\\fonttbl{\\f0\\fnil\\fcharset0 ");
    QString name = font.name;
    name.replace(u';', u' ');  // the semicolon ends a font table entry
    appendText(out, name);
    out.append(";}}\n");
    const bool coloured = font.colour.isValid();
    if (coloured) {
        out.append("{\\colortbl ;\\red" + QByteArray::number(font.colour.red()) + "\\green"
                   + QByteArray::number(font.colour.green()) + "\\blue"
                   + QByteArray::number(font.colour.blue()) + ";}\n");
    } else {
        out.append("{\\colortbl ;}\n");
    }
    // Naming the generator also tells word processors that blanks are meant
    // as written (LibreOffice rewrites runs of blanks in anonymous RTF).
    out.append("{\\*\\generator Vorelle;}\n");
    out.append("\\viewkind4\\uc1\\pard\\plain\\f0");
    if (font.pointSize > 0)
        out.append("\\fs" + QByteArray::number(qMin(font.pointSize, 1638) * 2));
    if (coloured)
        out.append("\\cf1");
    out.append('\n');

    // Every line ends with its own paragraph mark, so that empty lines and
    // lines of blanks read back exactly; a line never starts right after a
    // control word, whose delimiting blank would swallow the first blank.
    for (const QString& line : lines) {
        appendText(out, line);
        out.append("\\par\n");
    }
    out.append("}\n");
    return out;
}
